/*
 * Runs the list, lookup and asset requests against the loopback server and checks the URLs and
 * headers that it received. Parameters travel in different ways: some fill the path, some become
 * headers and others go into the query. The list request uses HTTPS, the other two HTTP.
 */
#include "online/client/ClientFixture.h"
#include "online/client/Responses.h"

namespace tvclientlib {
namespace {

using namespace testing;

using ServiceRequest = ClientFixture;

int32_t FetchAsset(const std::string& account, const std::string& asset, std::ostream& body)
{
    GetAssetRequest request(Ticket::GetShared());
    request.SetAccountId(account);
    request.SetAssetId(asset);
    return request.Execute(&body);
}

TEST_F(ServiceRequest, TheThreeRequestsUseTheirSchemesPathsAndHeaders)
{
    std::ostringstream keys, profile;
    ListGKeysRequest list;
    // The caller has escaped this once already and the request does it again, so %3A arrives as
    // %253A and the star as %2A.
    list.SetWildcardFilter("Make%3A%3A*");
    EXPECT_EQ(list.Execute(&keys), 200);
    GetProfileForDomainRequest lookup;
    lookup.SetPersonalDomain("qvpfiles");
    // The format ends up as the extension in the path and not in the query.
    lookup.SetFormat("xml");
    EXPECT_EQ(lookup.Execute(&profile), 200);
    EXPECT_EQ(FetchAsset("owner", "wide", mBody), 200);

    EXPECT_THAT(mServer.RequestLines(), ElementsAre("GET https:/v1.0/keys.xml?wildcard_filter=Make%253A%253A%2A",
                                                    "GET http:/v1.0/profiles.xml?personal_domain=qvpfiles",
                                                    "GET http:/v1.0/accounts/owner/assets/wide"));
    // The header list is complete, so an additional header would fail the test too.
    for (const auto& request : mServer.Requests())
        EXPECT_THAT(request.headers, ElementsAre(Key("Accept"), Key("Host"), Pair("User-Agent", "(C++) v."),
                                                 Pair("X-CLIENT-ID", "the-client")));

    EXPECT_EQ(ListGKeysResponse(keys.str()).GetRoot().GetChild("keys").GetChildren().at(1).GetText(), "second");
    EXPECT_EQ(GetProfileForDomainResponse(profile.str()).GetRoot().GetChild("profile").GetAttribute("id"), "owner");
    EXPECT_EQ(mBody.str(), "<profile/>");
}

TEST_F(ServiceRequest, IdsFromTheServerCannotSteerTheAssetRequest)
{
    // The braces are escaped, so this account id isn't taken for the placeholder of the asset id.
    FetchAsset("{asset_id}", "../a b?c#d%2F", mBody);
    // Escaping leaves dots alone and URL normalization would drop such a segment, so these ids end
    // in 400 with nothing sent.
    for (const char* dots : {".", ".."}) {
        EXPECT_EQ(FetchAsset(dots, "wide", mBody), 400);
        EXPECT_EQ(FetchAsset("owner", dots, mBody), 400);
    }
    EXPECT_THAT(mServer.RequestLines(),
                ElementsAre("GET http:/v1.0/accounts/%7Basset_id%7D/assets/..%2Fa%20b%3Fc%23d%252F"));
}

TEST_F(ServiceRequest, TheClientIdIsRequiredAndTravelsOnlyAsAHeader)
{
    TVConfigurator::SetClientId({});
    EXPECT_THAT([] { ListGKeysRequest request; },
                ThrowsMessage<WrapperException>(StrEq("Client Id MUST be set, in TVConfigurator")));

    // Neither parameter reaches the query: the id becomes the header, and the version replaces
    // v1.0 in the path.
    ListGKeysRequest request({{"client_id", Parameter("given")}, {"api_version", Parameter("v2")}});
    EXPECT_EQ(request.GetHeaders().at("X-CLIENT-ID").GetValue(), "given");
    request.SetParameter("client_id", "set");
    request.SetParameter("", "ignored");
    request.Execute(&mBody);
    ASSERT_THAT(mServer.RequestLines(), ElementsAre("GET https:/v2/keys.xml"));
    EXPECT_THAT(mServer.Requests()[0].headers, Contains(Pair("X-CLIENT-ID", "set")));
}

// The second test case of RFC 4231: HMAC-SHA-256 of "what do ya want for nothing?" under the key "Jefe".
TEST_F(ServiceRequest, CarriesItsTicketRangeAndTheSignatureOfItsQuery)
{
    // The signed text joins name and value in lower case, which gives "what do ya want for
    // nothing?" once the value is replaced below. The two spellings of the first name count as
    // one, with the first kept, and the flagged entry is left out.
    const ParameterMap query{
        {"WHAT ", Parameter("DO YA ")}, {"what ", Parameter("loses")}, {"wh", Parameter("flagged", true)}};
    // Without a secret the signature is empty.
    EXPECT_EQ(AuthenticatedRequest::Sign(query), "");
    TVConfigurator::SetSigningSecret("Jefe");
    TVConfigurator::SetDeveloperId("developer");

    GetAssetRequest request(Ticket("owner", "ticket", "nonce"), query);
    request.SetParameter("WHAT ", "DO ya Want for nothing?");
    request.SetAssetId("wide");
    request.SetRange("bytes=0-9");
    request.SetSigned(true);
    EXPECT_EQ(request.Execute(&mBody), 200);
    EXPECT_THAT(mServer.Requests().at(0).headers,
                IsSupersetOf({Pair("X-API-SIG", "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM="),
                              Pair("X-DEV-ID", "developer"), Pair("X-AUTH-TICKET", "ticket"),
                              Pair("X-AUTH-TICKET-NONCE", "nonce"), Pair("Range", "bytes=0-9")}));
}

TEST(PathTemplate, FillsEachPlaceholderOnceAndUsesItsParameterUp)
{
    ParameterMap parameters{{"a", Parameter("x/y")},
                            {".format", Parameter("")},
                            {"flagged", Parameter("1", true)},
                            {"spare", Parameter("2")}};
    // The first {a} uses its parameter up, so the second stays as written, as do the placeholders
    // whose parameter is flagged or missing. An empty value still counts and erases its
    // placeholder.
    EXPECT_EQ(AuthenticatedRequest::ExpandTemplate("{a}/{a}/{flagged}/{none}{.format}", parameters),
              "x/y/{a}/{flagged}/{none}");
    EXPECT_THAT(parameters, ElementsAre(Key("flagged"), Key("spare")));
}

} // namespace
} // namespace tvclientlib
