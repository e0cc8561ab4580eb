/*
 * Checks the object queries against a screen database made current by the fixture. The database
 * holds four Pieces and one Impostor, which shares the Pieces' type name but is a different class.
 * Objects added later count as on top. The lookups find objects by type name and cast them to
 * Piece, yielding null for any other class. The hit tests go through each object's own
 * ContainsPoint and bounds, with edges half-open, and an excluded object is skipped.
 */
#include "Foundation/ObjectQueries.h"

#include "Framework/CurrentModeScope.h"
#include "Framework/ObjectDatabase.h"
#include "Foundation/MyMovingObject.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using Brantle::InternedName;
using Brantle::Rect;
using Brantle::Vector2;
using namespace Quillbeck;

namespace
{
// Piece and Impostor both report this name, so only the cast tells them apart.
const InternedName PieceType("GamePiece");

// A good listed under "GamePiece"; a hole makes its ContainsPoint refuse a
// point that its bounds hold.
class Piece : public MyMovingObject
{
public:
    Piece(std::string label_, Rect<float> bounds, bool shown = true) : label(std::move(label_))
    {
        SetBounds(bounds);
        SetVisible(shown);
    }
    InternedName GetTypeName() const override { return PieceType; }
    bool ContainsPoint(const Vector2<float>& point) const override
    {
        // A point equal to the hole is refused before the bounds check. A null hole leaves the
        // plain bounds test.
        return !(hole && point == *hole) && MyMovingObject::ContainsPoint(point);
    }

    std::string label;
    const Vector2<float>* hole = nullptr;
};

// Listed under the same type name, but not a Piece.
class Impostor : public Brantle::Object
{
public:
    InternedName GetTypeName() const override { return PieceType; }
};

std::string Label(const Piece* piece)
{
    return piece ? piece->label : "none";
}

// Pieces added in the order given, so the later ones are on top:
//   a (0, 0, 20, 20), b (10, 10, 20, 20), hidden c (12, 12, 4, 4), d (40, 0, 10, 10)
class ObjectQueriesTest : public ::testing::Test
{
protected:
    ObjectQueriesTest()
    {
        for (Piece* piece : {new Piece("a", {0, 0, 20, 20}), new Piece("b", {10, 10, 20, 20}),
                             new Piece("c", {12, 12, 4, 4}, false), new Piece("d", {40, 0, 10, 10})})
        {
            screen.AddObject(piece);
            pieces[piece->label] = piece;
        }
        // The Impostor is added last, so it is the fifth match for the type name.
        screen.AddObject(new Impostor);
    }

    // A null label means nothing is excluded. Any label other than a, b, c or d throws from
    // map::at.
    Piece* P(const char* label) { return label ? pieces.at(label) : nullptr; }

    Brantle::ObjectDatabase screen;
    // Declared after screen, so the scope ends before the database it points to is destroyed.
    Brantle::CurrentModeScope scope{&screen};
    std::map<std::string, Piece*> pieces;
};

TEST_F(ObjectQueriesTest, ObjectsOfTypeKeepTheListOrderWithNullForOtherClasses)
{
    std::vector<Piece*> found = FindObjectsOfType<Piece>(PieceType);
    ASSERT_EQ(found.size(), 5u);
    EXPECT_EQ(Label(found[0]), "a");
    EXPECT_EQ(Label(found[3]), "d");
    // The hidden c is still listed by type. The Impostor gives a null entry in its place in the
    // order, not a gap.
    EXPECT_EQ(found[4], nullptr);
    EXPECT_TRUE(FindObjectsOfType<Piece>(InternedName("Conveyer")).empty());
}

TEST_F(ObjectQueriesTest, TopObjectAtAPoint)
{
    struct Case
    {
        const char* what;
        Vector2<float> point;
        const char* excluded;
        const char* found;
    } cases[] = {
        {"two under the point: the later one", {15, 15}, nullptr, "b"},
        {"the later one excluded: the one before", {15, 15}, "b", "a"},
        {"an earlier one excluded changes nothing", {15, 15}, "a", "b"},
        {"the only one excluded", {5, 5}, "a", "none"},
        {"a hidden piece on top is ignored", {13, 13}, nullptr, "b"},
        {"the edges are half-open", {20, 5}, nullptr, "none"},
        {"nothing there", {35, 35}, nullptr, "none"},
        {"another region", {45, 5}, nullptr, "d"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Label(FindTopObjectAt<Piece>(PieceType, c.point, P(c.excluded))), c.found) << c.what;
}

TEST_F(ObjectQueriesTest, APointTestUsesTheObjectsOwnShape)
{
    const Vector2<float> point(15, 15);
    P("b")->hole = &point;
    // The hole makes b refuse (15,15), so the search falls through to a, which lies below it.
    EXPECT_EQ(Label(FindTopObjectAt<Piece>(PieceType, point)), "a");
    EXPECT_FALSE(IsPointInBounds(point, P("b")));
    EXPECT_TRUE(IsPointInBounds({16, 16}, P("b")));
    EXPECT_FALSE(IsPointInBounds(point, nullptr));
}

TEST_F(ObjectQueriesTest, TopObjectOverlappingARectangleIncludesHiddenOnes)
{
    struct Case
    {
        const char* what;
        Rect<float> rect;
        const char* excluded;
        const char* found;
    } cases[] = {
        {"the hidden piece is on top", {11, 11, 3, 3}, nullptr, "c"},
        {"the hidden piece excluded", {11, 11, 3, 3}, "c", "b"},
        {"only a", {0, 0, 5, 5}, nullptr, "a"},
        {"sharing an edge is no overlap", {20, 0, 20, 10}, nullptr, "none"},
        {"d across the gap", {25, 0, 20, 5}, nullptr, "d"},
    };
    // Unlike the point search, this search counts hidden c, which lies on top over (11,11). A rect
    // starting at a's right edge x = 20 touches a but does not overlap it.
    for (const Case& c : cases)
        EXPECT_EQ(Label(FindTopObjectOverlapping<Piece>(PieceType, c.rect, P(c.excluded))), c.found)
            << c.what;
}

TEST_F(ObjectQueriesTest, BestObjectOverlappingPrefersTheOneHoldingTheCentre)
{
    struct Case
    {
        const char* what;
        Rect<float> rect;
        const char* excluded;
        const char* found;
    } cases[] = {
        // Centre (21, 21) lies in b only; a, visited first, overlaps 8 x 8.
        {"the centre decides", {12, 12, 18, 18}, nullptr, "b"},
        // Centre (25, 5) lies in none: a overlaps 5 x 10 (size 10), b and d not at all.
        {"else the largest overlap", {15, 0, 20, 10}, nullptr, "a"},
        // Centre (37, 12) in none: b overlaps 5 x 8 (size 8), d 9 x 4 (size 9).
        {"the larger side counts", {25, 6, 24, 12}, nullptr, "d"},
        {"the centre holder excluded", {12, 12, 18, 18}, "b", "a"},
        {"the first of equal overlaps", {18, 0, 24, 2}, nullptr, "a"},
        {"nothing overlaps", {60, 60, 5, 5}, nullptr, "none"},
        {"everything excluded", {0, 0, 5, 5}, "a", "none"},
    };
    // An object holding the rect's centre wins first. Otherwise the largest overlap wins, measured
    // by its longer side. On a tie the earlier object wins: rect (18,0,24,2) overlaps both a and d
    // by 2 x 2, and a comes first.
    for (const Case& c : cases)
        EXPECT_EQ(Label(FindBestObjectOverlapping<Piece>(PieceType, c.rect, P(c.excluded))), c.found)
            << c.what;
}

TEST_F(ObjectQueriesTest, RemovedObjectsAndMissingScreensFindNothing)
{
    // Once b is removed from the screen it drops out of the search, so (15,15) finds a.
    screen.RemoveObject(P("b")->GetHandle());
    EXPECT_EQ(Label(FindTopObjectAt<Piece>(PieceType, {15, 15})), "a");
    // With no current screen, the lookups return an empty list or null instead of reading a
    // database.
    Brantle::CurrentModeScope none(nullptr);
    EXPECT_TRUE(FindObjectsOfType<Piece>(PieceType).empty());
    EXPECT_EQ(FindTopObjectAt<Piece>(PieceType, {5, 5}), nullptr);
}
} // namespace
