// Services are process-wide objects, made on first request and destroyed newest first when the framework shuts down.
// Each lives in a static holder:
//
//     CBlendTable* CBlendTable::GetInstance(bool create)
//     {
//         static CServiceT<CBlendTable> service;
//         return service.GetInstance(create);
//     }
#pragma once

#include <memory>
#include <type_traits>

namespace Orvalo {

class CService {
public:
    CService(const CService&) = delete;
    CService& operator=(const CService&) = delete;

    static void DestroyAll();

protected:
    constexpr CService() = default;
    virtual ~CService() { Unlink(); }

    // Makes this the newest service.
    void Link();

private:
    virtual void DestroyInstance() = 0;
    void Unlink();

    CService* mOlder = nullptr;
};

template <typename T>
class CServiceT : public CService {
public:
    // Null when there is no instance and none is to be made.
    T* GetInstance(bool create = true)
    {
        if (!mInstance && create) {
            mInstance = CreateInstance();
            if (mInstance)
                Link();
        }
        return mInstance.get();
    }

    // Replaces the instance, if there is one, by a fresh one.
    void RecreateInstance()
    {
        if (!mInstance)
            return;
        DestroyInstance();
        mInstance = CreateInstance();
    }

protected:
    // The holder of a type that needs constructor arguments overrides this.
    virtual std::unique_ptr<T> CreateInstance()
    {
        if constexpr (std::is_default_constructible_v<T>)
            return std::make_unique<T>();
        else
            return nullptr;
    }

private:
    void DestroyInstance() override { mInstance.reset(); }

    std::unique_ptr<T> mInstance;
};

} // namespace Orvalo
