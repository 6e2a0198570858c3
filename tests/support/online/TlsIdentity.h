// A new key, and a certificate for 127.0.0.1 signed with it, ready for a server to use.
#pragma once

#include "runtime/UniqueHandle.h"

#include <openssl/ssl.h>

#include <string>

namespace Testing {

class TlsIdentity {
public:
    TlsIdentity();

    SSL_CTX* Context() const { return mContext.get(); }
    std::string CertificateAsPem() const;

private:
    Orvalo::UniqueHandle<SSL_CTX*, SSL_CTX_free> mContext;
};

} // namespace Testing
