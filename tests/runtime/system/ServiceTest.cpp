#include "runtime/system/Service.h"

#include <string>

#include <gtest/gtest.h>

using namespace Orvalo;

namespace {

std::string gDestroyed;

template <char Name>
struct Named {
    ~Named() { gDestroyed += Name; }
};

CServiceT<Named<'a'>> gA;
CServiceT<Named<'b'>> gB;

struct NeedsA : Named<'n'> {
    NeedsA() { gA.GetInstance(); }
};

struct AsksForBAtTheEnd {
    ~AsksForBAtTheEnd() { gB.GetInstance(); }
};

std::string DestroyAllServices()
{
    CService::DestroyAll();
    return std::exchange(gDestroyed, {});
}

} // namespace

TEST(Service, AreDestroyedNewestFirstAndMadeAgainOnRequest)
{
    CServiceT<NeedsA> needsA;
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(gB.GetInstance(false), nullptr);
        needsA.GetInstance();
        const auto* b = gB.GetInstance();
        EXPECT_EQ(gB.GetInstance(false), b);
        EXPECT_EQ(DestroyAllServices(), "bna");
        EXPECT_EQ(DestroyAllServices(), "");
    }
}

TEST(Service, AskedForDuringShutDownIsDestroyedToo)
{
    CServiceT<AsksForBAtTheEnd> asker;
    asker.GetInstance();
    EXPECT_EQ(DestroyAllServices(), "b");
}

TEST(Service, IsRecreatedOnlyWhenItExistsAndKeepsItsPlace)
{
    gA.RecreateInstance();
    EXPECT_EQ(gA.GetInstance(false), nullptr);

    gA.GetInstance();
    gB.GetInstance();
    gA.RecreateInstance();
    EXPECT_EQ(DestroyAllServices(), "aba");
}

TEST(Service, LeavesTheListWithItsHolder)
{
    gA.GetInstance();
    auto holder = std::make_unique<CServiceT<Named<'h'>>>();
    holder->GetInstance();
    gB.GetInstance();
    holder.reset();
    EXPECT_EQ(DestroyAllServices(), "hba");
}
