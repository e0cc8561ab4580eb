/*
 * Tests a canvas proxy that hands type id, bounds, interface queries and drawing to a target set
 * with SetTarget. With no target it acts as an empty canvas: empty type id, zero bounds, failed
 * queries and drawing that returns -2. Destroying the proxy through DestroyCanvas leaves both it
 * and its target usable.
 */
#include "Graphics/CanvasProxy.h"

#include "CanvasFakes.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/IScreen.h"
#include "Graphics/RenderState.h"

#include <gtest/gtest.h>

using namespace Brantle;
using namespace Brantle::Graphics;

TEST(CanvasProxyTest, WithoutATargetItIsAnEmptyCanvas)
{
    cCanvasProxy proxy;
    InternedName id("something");
    // GetTypeId returns the pointer it was given; with no target it also empties the name in
    // place.
    EXPECT_EQ(proxy.GetTypeId(&id), &id);
    EXPECT_TRUE(id.IsEmpty());
    const Rect<int>* bounds = proxy.GetBounds();
    EXPECT_EQ(*bounds, Rect<int>(0, 0, 0, 0));
    // A second call returns the same pointer, so the zero rectangle is kept rather than made on
    // each call.
    EXPECT_EQ(proxy.GetBounds(), bounds) << "built once";
    void* out = &proxy;
    // A failed query must not write to the out pointer, which still holds the proxy's own address.
    EXPECT_FALSE(proxy.QueryInterface(ICanvas::Name(), &out));
    EXPECT_EQ(out, &proxy) << "out is left alone";
    EXPECT_EQ(DrawFilledRect(Rect<int>(0, 0, 5, 5), GetDefaultDrawParams(), &proxy), -2);
}

TEST(CanvasProxyTest, ForwardsToItsTargetAndIsNeverDestroyedAsIt)
{
    Testing::RecordingCanvas target(Testing::Quads, Rect<int>(0, 0, 800, 600));
    cCanvasProxy proxy;
    proxy.SetTarget(&target);
    InternedName id;
    proxy.GetTypeId(&id);
    EXPECT_EQ(id, InternedName("RecordingCanvas"));
    EXPECT_EQ(proxy.GetBounds(), target.GetBounds());
    // The query reaches the target and returns the target's own interface pointer, not the
    // proxy's.
    EXPECT_EQ(QueryCanvas<IQuadDrawingCanvas>(&proxy), static_cast<IQuadDrawingCanvas*>(&target));
    EXPECT_EQ(QueryCanvas<IScreen>(&proxy), nullptr);
    EXPECT_EQ(DrawFilledRect(Rect<int>(1, 2, 3, 4), GetDefaultDrawParams(), &proxy), 0);
    ASSERT_EQ(target.calls.size(), 1u);
    EXPECT_EQ(target.calls[0].operation, "FilledRect");

    // DestroyCanvas returns 1, yet the proxy still works: with its target cleared, its bounds fall
    // back to the zero rectangle.
    EXPECT_EQ(DestroyCanvas(&proxy), 1);
    proxy.SetTarget(nullptr);
    EXPECT_EQ(proxy.GetBounds()->width, 0);
}
