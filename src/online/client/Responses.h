// The online service's XML answers.
#pragma once

#include "online/client/XmlDocument.h"

namespace tvclientlib {

class BaseResponse {
public:
    explicit BaseResponse(std::string body) : mBody(std::move(body)), mDocument(mBody) {}
    virtual ~BaseResponse() = default;

    const std::string& GetBody() const { return mBody; }
    const XmlDocument& GetDocument() const { return mDocument; }
    const XmlNode& GetRoot() const { return mDocument.GetRoot(); }
    // "ok" on success; empty for an answer that could not be read.
    std::string GetStatus() const { return GetRoot().GetAttribute("status"); }

private:
    std::string mBody;
    XmlDocument mDocument;
};

// The root's child "keys" has one child for each key, with the key's name as its "id" and the value as its text.
class ListGKeysResponse : public BaseResponse {
public:
    using BaseResponse::BaseResponse;
};

// The root's child "profile" has the account as its "id".
class GetProfileForDomainResponse : public BaseResponse {
public:
    using BaseResponse::BaseResponse;
};

class CreateTicketResponse : public BaseResponse {
public:
    using BaseResponse::BaseResponse;
};

} // namespace tvclientlib
