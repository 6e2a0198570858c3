// Damaged copies of a good file, for a reader that has to end each in its documented error or fallback: the file cut
// at every length, then copies with a few bytes flipped, set to edge values, dropped, repeated or inserted, drawn from
// a fixed seed. The tests make a short round of mutations; APLANIS_DAMAGE_ROUNDS asks for a longer one, and
// APLANIS_DAMAGE_SEED for other copies.
//
//     ForEachDamagedCopy(good, [&](const std::string& bytes) { EXPECT_THAT(Read(bytes), ...); });
//
// The first copy after which the test has failed is named, and ends the walk. Requests for more than 64 MiB of the
// runtime's heap fail during the walk, and are a failure of their own.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

// The number of mutated copies of each good file.
int DamageRounds();

void ForEachDamagedCopy(std::string_view good, const std::function<void(const std::string& bytes)>& read);

// The same, for formats of text whose damage is best made of their own words (such as "nan" or "-1e999").
void ForEachDamagedCopy(std::string_view good, const std::vector<std::string_view>& words,
                        const std::function<void(const std::string& bytes)>& read);

} // namespace Testing
