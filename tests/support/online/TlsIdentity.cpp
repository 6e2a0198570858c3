#include "support/online/TlsIdentity.h"

#include <openssl/x509v3.h>

#include <stdexcept>

namespace Testing {

namespace {

using Orvalo::UniqueHandle;

constexpr long kSecondsInADay = 24 * 60 * 60;

UniqueHandle<X509*, X509_free> MakeCertificate(EVP_PKEY* key)
{
    UniqueHandle<X509*, X509_free> certificate(X509_new());
    X509* const x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509), -kSecondsInADay);
    X509_gmtime_adj(X509_getm_notAfter(x509), kSecondsInADay);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Aplanis tests"), -1, -1, 0);
    X509_set_issuer_name(x509, X509_get_subject_name(x509));
    const UniqueHandle<X509_EXTENSION*, X509_EXTENSION_free> address(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"));
    X509_add_ext(x509, address.get(), -1);
    X509_set_pubkey(x509, key);
    X509_sign(x509, key, EVP_sha256());
    return certificate;
}

} // namespace

TlsIdentity::TlsIdentity() : mContext(SSL_CTX_new(TLS_server_method()))
{
    const UniqueHandle<EVP_PKEY*, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    if (!mContext || !key || SSL_CTX_use_certificate(Context(), MakeCertificate(key.get()).get()) != 1 ||
        SSL_CTX_use_PrivateKey(Context(), key.get()) != 1)
        throw std::runtime_error("cannot make a certificate");
}

std::string TlsIdentity::CertificateAsPem() const
{
    const UniqueHandle<BIO*, BIO_free> memory(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(memory.get(), SSL_CTX_get0_certificate(Context()));
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<size_t>(size)};
}

} // namespace Testing
