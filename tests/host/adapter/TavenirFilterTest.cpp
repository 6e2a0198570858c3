#include "host/HostedFilter.h"
#include "pixels/MemoryPixmap.h"
#include "runtime/errors/TavenirError.h"
#include "support/ErrorMatchers.h"
#include "support/PixmapSamples.h"

namespace {

using namespace Orvalo;
using namespace Tavenir;
using namespace Testing;
using testing::Throws;

// One row of grey.
StandIn::Picture GrayRow(const Samples& samples, int bits = 8)
{
    StandIn::Picture picture(static_cast<int32_t>(samples.size()), 1, {1, false, bits});
    for (size_t x = 0; x < samples.size(); ++x)
        picture.SetSample(static_cast<int32_t>(x), 0, 0, static_cast<int>(samples[x]));
    return picture;
}

CMemoryPixmap Unwritten(const CRect& bounds, int32_t bits, int32_t planes)
{
    CMemoryPixmap pixmap(bounds, bits, planes);
    PaintSamples(pixmap, [](CPoint, int32_t) { return 99; });
    return pixmap;
}

TEST(FilterGeometry, AFloatingSelectionMovesTheOriginAndTheLargerFieldsCountOnlyOnceAskedFor)
{
    Hosted filter({.floatingSelection = {{2, 3, 6, 8}}}, {20, 10, {}});
    EXPECT_EQ(filter->GetImageBounds(), (CRect{-3, -2, 17, 8}));
    EXPECT_EQ(filter->GetFloatingOffset(), (CPoint{3, 2}));

    filter.Record().isFloating = false;
    filter.Record().filterRect = {2, 3, 6, 8};
    filter.Record().coordinates32->imageSize = {70'000, 90'000};
    EXPECT_EQ(filter->GetFloatingOffset(), CPoint());
    EXPECT_EQ(filter->GetImageBounds(), (CRect{0, 0, 5, 4}));
    filter->SetUses32BitCoordinates(true);
    EXPECT_EQ(filter->GetImageBounds(), (CRect{0, 0, 90'000, 70'000}));
}

TEST(Channels, TheTargetIsTheFirstThingThatTheUserHasSwitchedOn)
{
    ChannelDescription green{.used = true}, red{.next = &green}, opacity{}, mask{.used = true}, further{.used = true};
    ChannelDescription secondAlpha{.used = true}, firstAlpha{.next = &secondAlpha};
    DocumentDescription document{.version = 4,
                                 .targetColorChannels = &red,
                                 .targetTransparency = &opacity,
                                 .targetLayerMask = &mask,
                                 .alphaChannels = &firstAlpha,
                                 .targetFurtherMask = &further};
    EXPECT_EQ(GetChannelsForSelector(document, ChannelSet::kTargetLayer).transparency, &opacity);
    EXPECT_EQ(GetChannelsForSelector(document, ChannelSet::kMergedImage).first, &secondAlpha);
    for (ChannelDescription* next : {&green, &mask, &further, &secondAlpha}) {
        EXPECT_EQ(GetChannelsForSelector(document, ChannelSet::kTargetLayer).first, next);
        next->used = false;
    }
    EXPECT_EQ(GetChannel(document, ChannelSet::kAlphaChannels, ChannelKind{1}), &secondAlpha);
    EXPECT_EQ(GetChannel(document, ChannelSet::kTargetLayer, ChannelKind::kColor2), nullptr);
}

TEST(Channels, FieldsThatAnOlderDescriptionLacksAreNotRead)
{
    const ChannelDescription mask{};
    const LayerDescription second{.layerMask = &mask}, first{.next = &second};
    for (const int32_t version : {1, 2, 4}) {
        const DocumentDescription document{.version = version, .layers = &first, .targetFurtherMask = &mask};
        EXPECT_EQ(GetChannel(document, LayerChannels(1), ChannelKind::kLayerMask), version >= 2 ? &mask : nullptr);
        EXPECT_EQ(GetChannel(document, LayerChannels(2), ChannelKind::kLayerMask), nullptr);
        EXPECT_EQ(GetChannel(document, ChannelSet::kNone, ChannelKind::kLayerMask), nullptr);
        EXPECT_EQ(GetChannel(document, ChannelSet::kTargetLayer, ChannelKind::kFurtherMask) != nullptr, version >= 4);
    }
}

TEST(FilterReading, FillsWhatTheLayerDoesNotCover)
{
    const struct {
        OutsideFill fill;
        Samples grayThenOpacity;
    } cases[] = {
        {OutsideFill::kPlain, {7, 20, 30, 7, 8, 255, 255, 8}},
        {OutsideFill::kConstant, {7, 20, 30, 7, 0, 255, 255, 0}},
        {OutsideFill::kReplicate, {20, 20, 30, 30, 0, 255, 255, 0}},
    };
    Hosted filter({.layerBounds = {{0, 1, 1, 3}}}, GrayRow({10, 20, 30, 40}));
    for (const auto& c : cases) {
        CMemoryPixmap pixmap = Unwritten({0, 0, 4, 1}, 8, 2);
        filter->ReadImagePlanes(pixmap, ChannelSet::kTargetLayer, ChannelSet::kNone, c.fill, {{7, 8}});
        EXPECT_EQ(ReadSamples(pixmap), c.grayThenOpacity);
    }

    CMemoryPixmap beside = Unwritten({3, 0, 4, 1}, 8, 3);
    filter->ReadImagePlanes(beside);
    EXPECT_EQ(ReadSamples(beside), (Samples{0, 0, 99}));
}

TEST(FilterReading, FallsBackOnAnotherSetAndOnTheOlderProcedure)
{
    Hosted filter({.withheldSuites = {ChannelPortsSuite::kName}}, GrayRow({1000, 32768}, 16));
    CMemoryPixmap pixmap = Unwritten({0, 0, 3, 1}, 16, 2);
    filter->ReadImagePlanes(pixmap, LayerChannels(5), ChannelSet::kMergedImage);
    EXPECT_EQ(ReadSamples(pixmap), (Samples{1000, 32768, 0, 32768, 32768, 0}));

    static constexpr ChannelPortProcs kWithoutReading{1, 1};
    filter.Record().channelPortProcs = &kWithoutReading;
    EXPECT_THAT([&] { filter->ReadImagePlanes(pixmap); }, Throws<CAbort>());
}

TEST(FilterReading, WidensTheSelectionForASixteenBitMask)
{
    Hosted filter({}, GrayRow({0, 128, 255}));
    CMemoryPixmap mask = Unwritten({0, 0, 4, 1}, 16, 1);
    filter->ReadMaskPlane(mask, ChannelSet::kSelection, {}, 65535);
    EXPECT_EQ(ReadSamples(mask), Samples(4, 65535));
    EXPECT_FALSE(filter->HasSelection());

    DocumentDescription document = *filter->GetDocumentInfo();
    document.selection = document.targetColorChannels;
    filter.Record().document = &document;
    filter->ReadMaskPlane(mask, ChannelSet::kSelection, {}, 5);
    EXPECT_EQ(ReadSamples(mask), (Samples{0, 16448, 32768, 5}));
    EXPECT_TRUE(filter->HasSelection());
}

TEST(FilterWriting, TiledPixmapsGoThereAndBackClippedToThePicture)
{
    const auto valueAt = [](CPoint pixel, int32_t plane) { return NoiseAt(pixel, plane) % 32768; };
    StandIn::Picture written;
    {
        Hosted filter({}, {150, 140, {3, true, 16}});
        CVirtualPixmap pixmap(16, {170, 150}, 4);
        pixmap.SetOrigin({-5, -3});
        PaintSamples(pixmap, valueAt);
        filter->WritePixmap(pixmap);
        filter->WriteRect(pixmap, {150, 0, 160, 10});
        const StandIn::Outcome outcome = filter.Close();
        EXPECT_THAT(outcome.writtenTiles, testing::ElementsAre(Rect32{0, 0, 140, 150}));
        written = outcome.picture;
    }
    Hosted filter({}, written);
    CVirtualPixmap read(16, {150, 140}, 4), expected(16, {150, 140}, 4);
    filter->ReadImagePlanes(read);
    PaintSamples(expected, valueAt);
    EXPECT_TRUE(ReadSamples(read) == ReadSamples(expected));
    EXPECT_EQ(written.Sample(149, 2, 3), static_cast<int>(valueAt({149, 2}, 3)));
}

TEST(FilterWriting, BothTheRequestAndTheHandingOverMayFail)
{
    const CMemoryPixmap pixmap = Unwritten({0, 0, 8, 8}, 8, 3);
    const auto writeFailing = [&](int ordinal, Error error) {
        return [=, &pixmap] {
            Hosted({.fault = {{StandIn::Call::kAdvanceState, ordinal, error}}})->WritePixmap(pixmap);
        };
    };
    for (const int ordinal : {1, 2}) {
        EXPECT_THAT(writeFailing(ordinal, -128), Throws<CAbort>());
        EXPECT_THAT(writeFailing(ordinal, 1000), Throws<CAbort>());
        EXPECT_THAT(writeFailing(ordinal, -108), RaisesHostError(-108));
        EXPECT_THAT(writeFailing(ordinal, 112), RaisesHostError(112));
    }

    Hosted unwritable({.adjustRecord = [](FilterRecord& record) { record.advanceState = nullptr; }});
    EXPECT_THAT([&] { unwritable->WritePixmap(pixmap); }, Throws<CTavenirError>());
}

} // namespace
