// Hands the plug-in the recorded descriptor, and takes the new one from it.
#pragma once

#include "standin/services/Memory.h"

namespace StandIn {

class Scripting : public Service<Scripting> {
public:
    Scripting(Tavenir::FilterRecord& record, Memory& memory, const RunOptions& options);

    // What the parameters hold now, if anything.
    std::optional<Descriptor> TakeDescriptor();
    void ListLeaks(std::vector<std::string>& leaks) const;

private:
    struct Reader {
        Descriptor descriptor;
        size_t keysGiven = 0;
    };

    Tavenir::Handle Wrap(Descriptor descriptor);
    const Descriptor& Unwrap(Tavenir::Handle handle);

    Tavenir::ReadToken OpenReader(Tavenir::Handle descriptor, const uint32_t* expectedKeys);
    void CloseReader(Tavenir::ReadToken token) { mReaders.TakeBack(token); }
    bool NextKey(Tavenir::ReadToken token, uint32_t* key, uint32_t* type, int32_t* flags);
    template <typename Stored>
    const Stored& Get(Tavenir::ReadToken token);
    void GetInteger(Tavenir::ReadToken token, int32_t* value);
    void GetFloat(Tavenir::ReadToken token, double* value);
    void GetBoolean(Tavenir::ReadToken token, uint8_t* value);
    void GetText(Tavenir::ReadToken token, Tavenir::Handle* text);
    void GetNested(Tavenir::ReadToken token, uint32_t* objectClass, Tavenir::Handle* descriptor);

    Tavenir::WriteToken OpenWriter();
    void CloseWriter(Tavenir::WriteToken token, Tavenir::Handle* descriptor);
    void Put(Tavenir::WriteToken token, uint32_t key, Descriptor::Value value);
    void PutInteger(Tavenir::WriteToken token, uint32_t key, int32_t value) { Put(token, key, value); }
    void PutFloat(Tavenir::WriteToken token, uint32_t key, const double* value) { Put(token, key, *value); }
    void PutBoolean(Tavenir::WriteToken token, uint32_t key, bool value) { Put(token, key, value); }
    void PutText(Tavenir::WriteToken token, uint32_t key, Tavenir::Handle text);
    void PutNested(Tavenir::WriteToken token, uint32_t key, uint32_t objectClass, Tavenir::Handle descriptor);

    Memory& mMemory;
    Tavenir::DescriptorParameters mParameters;
    std::map<Tavenir::Handle, Descriptor> mDescriptors;
    Loans<Tavenir::ReadToken, Reader> mReaders{"read token"};
    Loans<Tavenir::WriteToken, Descriptor> mWriters{"write token"};
};

} // namespace StandIn
