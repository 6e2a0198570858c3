/*
 * Runs the online profile search and download against a loopback server that plays the profile
 * service. Search sends one fixed query through the host suite, whose memory callbacks lead to
 * HostMemory, and the tests compare what the server received with the entries or status that came
 * back. The server's address gets into the search through the string lookup of RedirectingProcess.
 * HostMemory is static and shared by the tests, so each one must end with no blocks left.
 */
#include "online/ProfileSearch.h"

#include "online/client/HttpRequest.h"

#include "support/Damage.h"
#include "support/FrameworkScope.h"
#include "support/TestLenses.h"
#include "support/online/ProfileService.h"
#include "support/online/WebClientScope.h"

#include <gmock/gmock.h>

#include <set>

namespace Project {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// Names the server as a host does: by translating its key.
class RedirectingProcess : public Orvalo::CProcess {
public:
    bool QueryLocalStringsOnly() override { return false; }
    bool LookupExternalString(Orvalo::CString& text) override
    {
        if (!text.StartsWithCString("$$$/private/Aplanis/TVDotComServer"))
            return false;
        text = server.c_str();
        return true;
    }

    std::string server;
};

// The callbacks get no context argument, so what they keep track of has to be static.
struct HostMemory {
    static inline std::set<void*> blocks;
    static inline int allocationsLeft = INT_MAX;

    static Tavenir::Status Allocate(size_t size, void** block)
    {
        // The old value is compared: with 2 left, two calls succeed and the third fails, as does
        // each one after it, because the count only falls further.
        if (allocationsLeft-- <= 0)
            return -1;
        blocks.insert(*block = operator new(size));
        return 0;
    }

    static Tavenir::Status Free(void* block)
    {
        // Erasing nothing means that the block was freed twice or never came from Allocate.
        EXPECT_EQ(blocks.erase(block), 1u);
        operator delete(block);
        return 0;
    }
};

// The name has twelve fields parted by ::, the last one empty, with the camera second, the crop
// factor sixth and the rating eleventh. The value holds make, model, lens and asset, and the asset
// becomes the name of the entry found.
std::pair<std::string, std::string> Key(const std::string& asset, const std::string& cropFactor = "1",
                                        const std::string& rating = "1", const std::string& camera = "Other")
{
    return {"X::" + camera + "::Wide zoom::::::" + cropFactor + "::1::::::::" + rating + "::",
            "Corvane::M::20-60mm::" + asset};
}

class OnlineProfiles : public testing::Test {
protected:
    // The body runs once all members exist, so the server already has its address.
    OnlineProfiles() { mFramework.Process().server = mServer.Address(); }
    ~OnlineProfiles() override { EXPECT_THAT(HostMemory::blocks, IsEmpty()); }

    ProfileResults Search()
    {
        const ProfileQuery query{.make = "Corvane", .lens = "20-60mm", .cropFactor = 1.5, .imageModel = "T1"};
        return PHostProfiles(&mBasic, &mSuite).SearchWith(query, SearchOnlineProfiles);
    }

    std::vector<std::string> NamesFoundAmong(std::vector<std::pair<std::string, std::string>> keys)
    {
        mServer.SetHandler(ProfileService{.keys = std::move(keys)});
        std::vector<std::string> names;
        // The loop's reference to the entries member keeps the whole returned result alive until
        // the loop ends.
        for (const TLensRepresent& entry : Search().entries)
            names.push_back(entry.GetName());
        return names;
    }

    BasicFrameworkScope<RedirectingProcess> mFramework;
    LoopbackServer mServer{ProfileService{}};
    WebClientScope mClient{mServer};
    Tavenir::BasicSuite mBasic{.allocateBlock = HostMemory::Allocate, .freeBlock = HostMemory::Free};
    Tavenir::LensProfileSuite mSuite{};
};

TEST(ServiceKeys, AreEscapedButForLettersDigitsAndStars)
{
    EXPECT_EQ(TWebConnection::Escape("a9Z*:: -\xE9"), "a9Z*%3A%3A%20%2D%E9");
    // Hex digits decode in either case. A percent sign without two of them stays as it is, even
    // before a sign that a number parser would accept, and a decoded zero byte ends the text.
    const std::pair<const char*, const char*> cases[] = {
        {"%3a%3A%e9", "::\xE9"}, {"%4g%-1%+1", "%4g%-1%+1"}, {"50%", "50%"}, {"%4", "%4"}, {"a%00b", "a"},
    };
    for (const auto& [escaped, plain] : cases)
        EXPECT_EQ(TWebConnection::Unescape(escaped), plain) << escaped;
}

TEST_F(OnlineProfiles, ASearchSendsItsPatternEscapedTwiceAndListsWhatTheKeysSay)
{
    mServer.SetHandler(ProfileService{.keys = {Key("wide")}});
    const ProfileResults results = Search();

    // The first escaping turns :: into %3A%3A and leaves the star; the second turns each percent
    // sign into %25 and the star into %2A.
    std::string pattern = "Corvane%253A%253A%2A%253A%253A20%252D60mm";
    // Make, wildcard and lens are three fields; nine more wildcards bring the pattern to the
    // twelve that a key's name has.
    for (int field = 3; field < 12; ++field)
        pattern += "%253A%253A%2A";
    EXPECT_THAT(mServer.RequestLines(), ElementsAre("GET https:/v1.0/keys.xml?wildcard_filter=" + pattern));
    EXPECT_EQ(mServer.Requests().at(0).headers.at("X-CLIENT-ID").size(), 36u);

    ASSERT_EQ(results.entries.size(), 1u);
    const TLensRepresent& entry = results.entries[0];
    EXPECT_THAT((std::array{entry.GetMake(), entry.GetModel(), entry.GetLens(), entry.GetCameraDisplayName(),
                            entry.GetLensDisplayName()}),
                ElementsAre("Corvane", "M", "20-60mm", "Other", "Wide zoom"));
    EXPECT_TRUE(entry.IsRaw() && entry.SuitsCamera() && !entry.IsLocal());
}

TEST_F(OnlineProfiles, ASmallerSensorCountsOnlyForTheImagesOwnCamera)
{
    // A larger crop factor means a smaller sensor. Against the query's 1.5, a key at 1 passes,
    // 1.55 is still close enough and 1.56 is not, yet 2 passes because its camera is the query's
    // T1.
    EXPECT_THAT(
        NamesFoundAmong({Key("larger", "1"), Key("near", "1.55"), Key("smaller", "1.56"), Key("own", "2", "1", "T1")}),
        ElementsAre("larger", "near", "own"));
}

TEST_F(OnlineProfiles, RatingsRoundToStars)
{
    ProfileService service;
    for (const char* rating : {"0.49", "0.5", "1.49", "1.5", "2.49", "2.5"})
        service.keys.push_back(Key(rating, "1", rating));
    mServer.SetHandler(service);

    std::vector<uint32_t> stars;
    for (const TLensRepresent& entry : Search().entries)
        stars.push_back(entry.GetRating());
    // Halves go up and not to the even number: 0.5 gives 1 and 2.5 gives 3.
    EXPECT_THAT(stars, ElementsAre(0, 1, 1, 2, 2, 3));
}

TEST_F(OnlineProfiles, MalformedKeysAreSkipped)
{
    const auto [name, value] = Key("short name");
    // Without its final :: the name has eleven fields, and the second value lacks its asset. A
    // number need only begin well, so " 1.0x" is accepted while "x" and an empty rating are not. A
    // fifth field in the value is ignored, which lists the last key as "fourth".
    EXPECT_THAT(NamesFoundAmong({{name.substr(0, name.size() - 2), value},
                                 {name, "Corvane::M::20-60mm"},
                                 Key("no crop factor", "x"),
                                 Key("no rating", "1", ""),
                                 Key("lenient", " 1.0x"),
                                 Key("fourth::fifth")}),
                ElementsAre("lenient", "fourth"));
}

TEST_F(OnlineProfiles, AnAnswerThatIsNotOkIsTheServicesFailure)
{
    // The HTTP status is 200 each time, so the verdict rests on the body: a status other than ok,
    // a root that never closes, and no document at all.
    for (const char* body : {"<r status=\"error\"/>", "<r status=\"ok\"><keys>", ""}) {
        mServer.AlwaysReply({200, body});
        EXPECT_EQ(Search().status, SearchStatus::kServiceFailed) << body;
    }
}

TEST_F(OnlineProfiles, ADamagedAnswerListsWhatItCanOrIsTheServicesFailure)
{
    const ProfileService service{.keys = {Key("two", "1.5", "2.5", "T1")}};
    const std::string answer = service({.target = "/v1.0/keys.xml"}).body;
    ForEachDamagedCopy(answer, {"::", "%3A", "%00", "%", "nan", "1e999", "-1"}, [&](const std::string& bytes) {
        mServer.AlwaysReply({200, bytes});
        const SearchStatus status = Search().status;
        EXPECT_TRUE(status == SearchStatus::kDone || status == SearchStatus::kServiceFailed) << int32_t(status);
        EXPECT_THAT(HostMemory::blocks, IsEmpty());
    });
}

TEST_F(OnlineProfiles, AnErrorStatusOrAnUntrustedServerCountsAsATimeOut)
{
    mServer.AlwaysReply({500, "<r status=\"ok\"/>"});
    EXPECT_EQ(Search().status, SearchStatus::kTimedOut);

    mServer.SetHandler(ProfileService{});
    EXPECT_EQ(Search().status, SearchStatus::kDone);
    const LoopbackServer stranger(ProfileService{});
    // The process still names mServer, but this newer scope is built for another server, so the
    // search that has just succeeded now fails.
    const WebClientScope trustingTheStranger(stranger);
    EXPECT_EQ(Search().status, SearchStatus::kTimedOut);
}

TEST_F(OnlineProfiles, ASilentServerTimesOut)
{
    mServer.StaySilent();
    EXPECT_EQ(Search().status, SearchStatus::kTimedOut);
}

TEST_F(OnlineProfiles, AnAnswerBeyondTheLargestFailsAsASilentServerDoes)
{
    const ProfileService service{.keys = {Key("wide")},
                                 .assets = {{"wide", ProfileText({{.geometry = {.k1 = -0.1}}})}}};
    // Blanks after the document change nothing that it says.
    mServer.SetHandler([&](const ReceivedRequest& request) {
        Reply reply = service(request);
        // The account lookup stays small, so that the download gets as far as the asset and fails
        // on the size of that answer.
        if (!request.target.starts_with("/v1.0/profiles.xml"))
            reply.body.append(tvclientlib::kLargestAnswer, ' ');
        return reply;
    });
    EXPECT_EQ(Search().status, SearchStatus::kTimedOut);
    TLensCameraProfiles profiles;
    EXPECT_FALSE(DownloadOnlineProfile("wide", profiles));
    EXPECT_THAT(mServer.RequestLines(), testing::Contains(testing::EndsWith("/assets/wide")));
}

TEST_F(OnlineProfiles, NoFailedAllocationLeaksABlockOrPassesForSuccess)
{
    mServer.SetHandler(ProfileService{.keys = {Key("one"), Key("two")}});
    // Three criteria, the array, and two entries with six texts each.
    constexpr int kNeeded = 3 + 1 + 2 * 7;
    // Each round lets one more allocation through: 17 fail at the last one needed and 18 suffice.
    // The count is exact, so it has to follow any change in how many blocks a search takes.
    for (int granted = 0; granted <= kNeeded; ++granted) {
        HostMemory::allocationsLeft = granted;
        EXPECT_EQ(Search().status, granted < kNeeded ? SearchStatus::kOutOfMemory : SearchStatus::kDone) << granted;
        EXPECT_THAT(HostMemory::blocks, IsEmpty()) << granted;
    }
}

// One test, because the account stays known for the life of the process.
TEST_F(OnlineProfiles, DownloadsLookTheAccountUpUntilItIsKnown)
{
    TLensCameraProfiles profiles;
    ProfileService service{.assets = {{"wide", ProfileText({{.geometry = {.k1 = -0.1}}})}, {"junk", "<a/>"}}};
    service.account = "";
    mServer.SetHandler(service);
    EXPECT_FALSE(DownloadOnlineProfile("wide", profiles));

    service.account = "owner";
    mServer.SetHandler(service);
    EXPECT_TRUE(DownloadOnlineProfile("wide", profiles));
    EXPECT_FALSE(DownloadOnlineProfile("junk", profiles));
    EXPECT_FALSE(DownloadOnlineProfile("absent", profiles));

    const std::string lookup = "GET http:/v1.0/profiles.xml?personal_domain=qvpfiles";
    const std::string asset = "GET http:/v1.0/accounts/owner/assets/";
    // The empty account ended the first download after its lookup, so the second looks again; the
    // last two go straight to their assets.
    EXPECT_THAT(mServer.RequestLines(), ElementsAre(lookup, lookup, asset + "wide", asset + "junk", asset + "absent"));
}

} // namespace
} // namespace Project
