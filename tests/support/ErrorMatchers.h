// Matchers for the framework's failures, applied to something callable:
//     EXPECT_THAT([&] { file.Delete(); }, RaisesSystemError(ERROR_FILE_NOT_FOUND));
#pragma once

#include <gmock/gmock.h>

#include "runtime/errors/SystemError.h"
#include "runtime/errors/TavenirError.h"

namespace Testing {

inline auto RaisesSystemError(uint32_t code)
{
    return testing::Throws<Orvalo::CSystemError>(testing::Property(&Orvalo::CSystemError::GetCode, code));
}

inline auto RaisesHostError(int16_t code)
{
    return testing::Throws<Orvalo::CTavenirError>(testing::Property(&Orvalo::CTavenirError::GetCode, code));
}

inline auto RaisesEndOfData()
{
    return testing::ThrowsMessage<Orvalo::CError>(testing::StartsWith("$$$/Orvalo/Container/Error/EndOfData="));
}

} // namespace Testing
