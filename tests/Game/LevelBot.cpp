/*
 * Plays a level through the test harness the way a player would, one harness step per Step call.
 * When an interrupt box is on top, it is closed. Otherwise a held good is carried toward its
 * planned drop, or, with the hand empty, the bot tries to buy, to ring up and to pick up, in that
 * order. Placements are scored by PlanFor, PlanHelper and PlanStorage into a Plan kept in m_plan,
 * which Carry rechecks each step with StillFits and either replans or gives up to m_grabPoint.
 * m_cursor and m_buttonDown hold the mouse state between steps, step-count deadlines hold the
 * pauses, and m_counts tallies what the bot did.
 */
#include "Game/LevelBot.h"

#include "Floor/Conveyer.h"
#include "Floor/Customer.h"
#include "Floor/CustomerStation.h"
#include "Floor/CustomerTray.h"
#include "Floor/CustomerTypeData.h"
#include "Floor/GamePiece.h"
#include "Floor/RingUpButton.h"
#include "Floor/RondoGamePiece.h"
#include "Floor/StorageUnit.h"
#include "Floor/UpgradeBox.h"
#include "Level/GameInterruptMode.h"
#include "Level/GameMode.h"
#include "Level/QuillbeckLevel.h"
#include "Level/ShapeGrid.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Brantle::Vector2;
using namespace Quillbeck;

namespace GameTest
{
// What a tray holds that makes a place better for a good.
struct TrayFacts
{
    // True when the tray's filled cells share one colour, as IsSingleColour reports; PlaceScore
    // rewards it only together with a colour match on a non-empty tray.
    bool single = false;
    // True as well when the tray is empty or when either the tray's colour or the good's colour is
    // wild.
    bool colourMatches = false;
    bool trayEmpty = false;
    // False when the station has no customer.
    bool requestMatches = false;
};

namespace
{
// A release drops the held good only after 0.3 s; one step is 20 ms.
constexpr int MinCarrySteps = 17;
// Steps the cursor takes from the good to the tray.
constexpr int MoveSteps = 10;
// A good this close to falling off (its rear to the belt's end) is rescued.
constexpr float RescueWithin = 220.0f;
// The helper costs nothing when he falls off the belt, and fills any gap: he
// waits for a cart he completes until he comes this close to the end.
constexpr float HelperWaitPixels = 160.0f;
// A good that fits no cart goes into storage once this close to its belt's end.
constexpr float StoreWithinPixels = 150.0f;
// After a press on a box that did not buy it, the steps before the next try.
constexpr int BuyRetrySteps = 25;

// Keeps only the objects that dynamic_cast to T, so a name match of some other class is dropped
// rather than misused. Every caller here passes a null screen.
template <class T>
std::vector<T*> Objects(const PlayHarness& harness, const char* type, Brantle::ApplicationMode* screen)
{
    std::vector<T*> found;
    for (Brantle::Object* object : harness.FindType(type, screen))
        if (auto* typed = dynamic_cast<T*>(object))
            found.push_back(typed);
    return found;
}

Vector2<float> CentreOf(const Brantle::Rect<float>& bounds)
{
    return Vector2<float>(bounds.x + bounds.width / 2.0f, bounds.y + bounds.height / 2.0f);
}

// Where a press takes the good: the middle of its filled cell nearest its centre.
Vector2<float> GrabPoint(const GamePiece& piece)
{
    // Cells are 20 px, so the centre of cell (c, r) lies 20c + 10 px from the bounds' corner. The
    // distance is Manhattan, and the strict < keeps the first cell in row order on a tie. For
    // example, a 2x1 good with bounds (100, 50, 40, 20) has its centre at (120, 60), and both cell
    // centres, (110, 60) and (130, 60), are 10 away, so (110, 60) is chosen. With no filled cell,
    // the floored centre of the bounds is returned.
    const Brantle::Rect<float>& bounds = piece.GetBounds();
    const ShapeGrid& grid = piece.GetGrid();
    const Vector2<float> centre = CentreOf(bounds);
    Vector2<float> best = centre;
    float bestDistance = -1.0f;
    for (int r = 0; r < grid.GetHeight(); ++r)
        for (int c = 0; c < grid.GetWidth(); ++c)
        {
            if (!grid.GetCell(c, r).filled)
                continue;
            const Vector2<float> point(bounds.x + c * 20.0f + 10.0f, bounds.y + r * 20.0f + 10.0f);
            const float distance = std::abs(point.x - centre.x) + std::abs(point.y - centre.y);
            if (bestDistance < 0.0f || distance < bestDistance)
            {
                best = point;
                bestDistance = distance;
            }
        }
    return Vector2<float>(std::floor(best.x), std::floor(best.y));
}

bool NeedsSingleColour(const CustomerStation& station)
{
    const Customer* customer = station.GetCustomer();
    // False when there is no customer or no type data.
    return customer && customer->GetTypeData() && customer->GetTypeData()->sameColorRingupRequirement;
}

// Filled neighbours and walls around the shape's cells at (x, y): high for a
// tight fit, so carts fill without holes.
int Contact(const ShapeGrid& shape, const ShapeGrid& tray, int x, int y)
{
    // For each filled cell of the shape, every side not shared with another filled cell of the
    // shape counts once when the tray cell beyond it is outside the tray or already filled. For
    // example, a 1x1 shape in the corner of an empty tray scores 2 from its two walls.
    int contact = 0;
    const int dx[] = {1, -1, 0, 0};
    const int dy[] = {0, 0, 1, -1};
    for (int r = 0; r < shape.GetHeight(); ++r)
        for (int c = 0; c < shape.GetWidth(); ++c)
        {
            if (!shape.GetCell(c, r).filled)
                continue;
            for (int i = 0; i < 4; ++i)
            {
                const int sc = c + dx[i];
                const int sr = r + dy[i];
                if (shape.IsInside(sc, sr) && shape.GetCell(sc, sr).filled)
                    continue;
                const int tc = x + sc;
                const int tr = y + sr;
                if (!tray.IsInside(tc, tr) || tray.GetCell(tc, tr).filled)
                    ++contact;
            }
        }
    return contact;
}

// What the tray makes of the helper held over cell (cx, cy) in the given
// rotation: the longest of his sizes that fits on free cells around that
// cell, and its top-left cell, in the order he tries them himself.
bool HelperFit(const ShapeGrid& tray, int rotation, int cx, int cy, ShapeGrid& shape, int& size, int& x,
               int& y)
{
    // Sizes are tried from longest to shortest, with the shape type found by offset from Shape1x1,
    // and the first fit is returned with size, x and y left at its values. Tops-left run over a
    // window of w by h cells starting at half the shape to the left of and above the cursor cell;
    // with w = 3 and cx = 5, x tries 4, 5 and 6, each with every y. On failure, size is left one
    // below OneCell.
    for (size = RondoGamePiece::FullSize; size >= RondoGamePiece::OneCell; --size)
    {
        shape = GamePiece::GetShapeGrid(ShapeType::Shape1x1 + size);
        shape.SetRotation(rotation);
        const int w = shape.GetWidth();
        const int h = shape.GetHeight();
        for (x = cx - w / 2; x < cx - w / 2 + w; ++x)
            for (y = cy - h / 2; y < cy - h / 2 + h; ++y)
                if (shape.CanPlaceAt(tray, x, y))
                    return true;
    }
    return false;
}

// Empty cells left with no empty neighbour.
int Holes(const ShapeGrid& tray)
{
    // Counts an empty cell whose four neighbours are all filled or outside the grid. An empty
    // corner cell whose two in-grid neighbours are filled is a hole.
    int holes = 0;
    for (int r = 0; r < tray.GetHeight(); ++r)
        for (int c = 0; c < tray.GetWidth(); ++c)
        {
            if (tray.GetCell(c, r).filled)
                continue;
            bool open = false;
            for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                open = open || (tray.IsInside(c + dc, r + dr) && !tray.GetCell(c + dc, r + dr).filled);
            if (!open)
                ++holes;
        }
    return holes;
}

// How good a place is: tight, few holes, fuller carts first, a full or
// single-coloured cart and a fulfilled request better still.
int PlaceScore(const ShapeGrid& shape, const ShapeGrid& cells, int column, int row, int turns,
               const TrayFacts& facts)
{
    ShapeGrid after = cells;
    shape.StampInto(after, column, row);
    // Filled cells are counted before the stamp, so a fuller cart wins among places of equal fit.
    // For example, a 1x1 good in the corner of an empty 2x2 tray with no turns scores 4*2 - 6*0 -
    // 0 + 3*0 = 8, because every remaining empty cell still has an empty neighbour.
    int score = 4 * Contact(shape, cells, column, row) - 6 * Holes(after) - turns + 3 * cells.CountFilled();
    if (after.CountEmpty() == 0)
        score += 100;
    if (facts.single && facts.colourMatches && !facts.trayEmpty)
        score += 8;
    if (facts.requestMatches)
        score += 40;
    return score;
}

// Every place the good fits in cells, in each of its four turns from how it
// lies now: visit(shape turned, rotation, turns, column, row).
template <class Visit> void ForEachPlace(const GamePiece& piece, const ShapeGrid& cells, Visit visit)
{
    // Rotation is taken relative to how the good lies now, so turns is the count of turns away
    // from it; it costs one point per turn in scoring. Places are scanned in row order, and every
    // fit in every turn is visited, including repeats for symmetric shapes.
    for (int turns = 0; turns < 4; ++turns)
    {
        ShapeGrid shape = piece.GetGrid();
        const int rotation = (piece.GetRotation() + turns) % 4;
        shape.SetRotation(rotation);
        for (int row = 0; row < cells.GetHeight(); ++row)
            for (int column = 0; column < cells.GetWidth(); ++column)
                if (shape.CanPlaceAt(cells, column, row))
                    visit(shape, rotation, turns, column, row);
    }
}
} // namespace

QuillbeckLevel* LevelBot::Level() const
{
    // Returns null unless the top mode is a GameMode or derives from it, so any other screen on
    // top stops all play actions in Step.
    Brantle::ApplicationMode* top = m_harness.Top();
    if (!dynamic_cast<GameMode*>(top))
        return nullptr;
    return m_harness.FindAs<QuillbeckLevel>("QuillbeckLevel");
}

bool LevelBot::OnPlayScreen() const
{
    const std::vector<std::string> stack = m_harness.Stack();
    // An interrupt box counts as still playing, so PlayLevel runs until neither the game nor a box
    // over it is on top.
    return !stack.empty() && (stack.back() == "GameMode" || stack.back() == "GameInterruptMode");
}

void LevelBot::Step()
{
    // A box that is already closing is not clicked again, and the count rises only when the click
    // found a CloseButton. m_buttonDown is cleared without a release, so a carry that was under
    // way is not resumed with the button still marked down.
    if (auto* box = m_harness.TopAs<GameInterruptMode>())
    {
        if (!box->IsClosing() && m_harness.TryClick("CloseButton"))
            ++m_counts.tutorialBoxesClosed;
        m_buttonDown = false;
        HarnessStep();
        return;
    }
    QuillbeckLevel* level = Level();
    if (!level)
    {
        HarnessStep();
        return;
    }
    if (GamePiece* held = level->GetHeldPiece())
        Carry(held);
    else
    {
        // With nothing held, a button still down from an earlier press is released first, so the
        // actions below start from a released mouse.
        if (m_buttonDown)
        {
            m_harness.Release(m_cursor.x, m_cursor.y);
            m_buttonDown = false;
        }
        // The && chain gives buying priority, then ringing up, then picking up, with picking up
        // only when m_placing is set. Each try returns true when it acted, so at most one of them
        // acts per step.
        if (level->IsInputEnabled() && !TryBuy() && !TryRingUp() && m_placing)
            TryPickUp();
    }
    HarnessStep();
}

void LevelBot::HarnessStep()
{
    // The hook runs before every harness step the bot makes, including those taken while a box is
    // on top.
    if (m_beforeStep)
        m_beforeStep();
    m_harness.Step();
}

bool LevelBot::PlayThroughScreens(int limit)
{
    for (int i = 0; i < limit; ++i)
    {
        const std::vector<std::string> stack = m_harness.Stack();
        // An empty stack means there is nothing left to reach, so it is reported as failure at
        // once.
        if (stack.empty())
            return false;
        if (stack.back() == "GameMode")
            return true;
        // The intro's OK answers from 3.4 s on; a new feature's intro comes first.
        if ((stack.back() == "LevelIntroMode" || stack.back() == "NewFeatureIntroMode") && i % 10 == 0)
            m_harness.TryClick("OkButton");
        Step();
    }
    return !m_harness.Stack().empty() && m_harness.Stack().back() == "GameMode";
}

bool LevelBot::PlayUntil(const std::function<bool()>& done, int limit)
{
    for (int i = 0; i < limit; ++i)
    {
        // done is checked before each step and once more after the last, so at most limit steps
        // run; a limit of 0 only evaluates done.
        if (done())
            return true;
        Step();
    }
    return done();
}

bool LevelBot::PlayLevel(int limit)
{
    return PlayUntil([this] { return !OnPlayScreen(); }, limit);
}

void LevelBot::Click(const Vector2<float>& point)
{
    // Move, press and release all happen within one step; m_buttonDown is left as it was.
    m_cursor = point;
    m_harness.Move(point.x, point.y);
    m_harness.Press(point.x, point.y);
    m_harness.Release(point.x, point.y);
}

bool LevelBot::PlanFor(GamePiece* piece, Plan& best, CustomerStation* only) const
{
    // Special goods are never planned.
    if (piece->IsSpecial())
        return false;
    // found is shared across all stations, so best ends up as the highest score over every
    // station, and on a tie the earlier station or place is kept. When nothing fits, best is left
    // untouched and false is returned.
    bool found = false;
    for (CustomerStation* station : Objects<CustomerStation>(m_harness, "CustomerStation", nullptr))
    {
        if (only && station != only)
            continue;
        CustomerTray* tray = station->GetTray();
        // Stations that are unoccupied, have no tray or have a locked tray are skipped.
        if (!station->IsOccupied() || !tray || tray->IsLocked())
            continue;
        const ShapeGrid& cells = tray->GetGrid();
        int trayColour = 0;
        const bool single = cells.IsSingleColour(trayColour);
        const bool trayEmpty = cells.CountFilled() == 0;
        const bool colourMatches = trayEmpty || trayColour == ShapeColor::Wild ||
                                   piece->GetPieceColor() == ShapeColor::Wild ||
                                   piece->GetPieceColor() == trayColour;
        // A customer that requires a single colour accepts the good only when the tray is
        // single-coloured and the colours match; any other customer takes it regardless.
        if (NeedsSingleColour(*station) && !(single && colourMatches))
            continue;
        const Customer* customer = station->GetCustomer();
        const TrayFacts facts{single, colourMatches, trayEmpty, customer && customer->RequestMatches(*piece)};
        // Helper goods are scored only by PlanHelper and never by the plain scan.
        if (dynamic_cast<RondoGamePiece*>(piece))
        {
            PlanHelper(piece, station, facts, found, best);
            continue;
        }
        ForEachPlace(*piece, cells,
                     [&](const ShapeGrid& shape, int rotation, int turns, int column, int row)
                     {
                         const int score = PlaceScore(shape, cells, column, row, turns, facts);
                         if (!found || score > best.score)
                         {
                             found = true;
                             best = Plan{piece, station, rotation, column, row, score};
                         }
                     });
    }
    return found;
}

void LevelBot::PlanHelper(GamePiece* piece, CustomerStation* station, const TrayFacts& facts, bool& found,
                          Plan& best) const
{
    const ShapeGrid& cells = station->GetTray()->GetGrid();
    // Every cursor cell in every turn is tried, because the helper's size and top-left follow from
    // where the cursor holds him. The size bonus of 4 per size step favours the longer forms.
    for (int turns = 0; turns < 4; ++turns)
    {
        const int rotation = (piece->GetRotation() + turns) % 4;
        for (int cursorRow = 0; cursorRow < cells.GetHeight(); ++cursorRow)
            for (int cursorColumn = 0; cursorColumn < cells.GetWidth(); ++cursorColumn)
            {
                ShapeGrid shape;
                int size = 0;
                int column = 0;
                int row = 0;
                if (!HelperFit(cells, rotation, cursorColumn, cursorRow, shape, size, column, row))
                    continue;
                // The longer he stays, the more cells he fills.
                const int score = PlaceScore(shape, cells, column, row, turns, facts) + 4 * size;
                if (!found || score > best.score)
                {
                    found = true;
                    // fills records whether this placement leaves the cart with no empty cell,
                    // which lets TryPickUp take such a helper at once instead of waiting.
                    ShapeGrid after = cells;
                    shape.StampInto(after, column, row);
                    best = Plan{piece,
                                station,
                                rotation,
                                column,
                                row,
                                score,
                                true,
                                size,
                                cursorColumn,
                                cursorRow,
                                after.CountEmpty() == 0};
                }
            }
    }
}

bool LevelBot::StillFits(const Plan& plan) const
{
    // Pointer identity against the current objects is checked before the unit or station is
    // dereferenced. The && order means a target that has gone is never touched.
    if (plan.unit)
    {
        bool here = false;
        for (StorageUnit* unit : Objects<StorageUnit>(m_harness, "StorageUnit", nullptr))
            here = here || unit == plan.unit;
        ShapeGrid shape = plan.piece->GetGrid();
        shape.SetRotation(plan.rotation);
        return here && shape.CanPlaceAt(plan.unit->GetGrid(), plan.column, plan.row);
    }
    bool alive = false;
    for (CustomerStation* station : Objects<CustomerStation>(m_harness, "CustomerStation", nullptr))
        alive = alive || station == plan.station;
    if (!alive || !plan.station->IsOccupied())
        return false;
    CustomerTray* tray = plan.station->GetTray();
    if (!tray || tray->IsLocked())
        return false;
    // For a helper, rerunning HelperFit from the planned cursor cell must yield the same size and
    // top-left; any change means he would land differently than planned.
    if (plan.helper)
    {
        ShapeGrid shape;
        int size = 0;
        int column = 0;
        int row = 0;
        return HelperFit(tray->GetGrid(), plan.rotation, plan.cursorColumn, plan.cursorRow, shape, size,
                         column, row) &&
               size == plan.size && column == plan.column && row == plan.row;
    }
    ShapeGrid shape = plan.piece->GetGrid();
    shape.SetRotation(plan.rotation);
    return shape.CanPlaceAt(tray->GetGrid(), plan.column, plan.row);
}

void LevelBot::LetGo()
{
    // A press is sent first when the button is not down, so every release here follows a press.
    if (!m_buttonDown)
        m_harness.Press(m_cursor.x, m_cursor.y);
    m_harness.Release(m_cursor.x, m_cursor.y);
    m_buttonDown = false;
    QuillbeckLevel* level = Level();
    // Storage counts only when the good's holder is now the planned unit.
    if (level && !level->GetHeldPiece() && m_plan.unit &&
        m_plan.piece->GetHolder() == static_cast<GamePieceContainer*>(m_plan.unit))
        ++m_counts.stored;
    // A drop counts whenever the hand is empty and the plan named a station, even if the good
    // landed elsewhere; helpers count only when they are in that station's tray.
    if (level && !level->GetHeldPiece() && m_plan.station)
    {
        ++m_counts.drops;
        if (m_plan.helper &&
            m_plan.piece->GetHolder() == static_cast<GamePieceContainer*>(m_plan.station->GetTray()))
            ++m_counts.helpersPlaced;
    }
}

Vector2<float> LevelBot::DropPoint(const Plan& plan) const
{
    if (plan.unit)
    {
        ShapeGrid shape = plan.piece->GetGrid();
        shape.SetRotation(plan.rotation);
        // The target is the centre of the rotated shape's footprint, at 10 px per half cell from
        // its top-left cell. For a shape 2 cells wide and 3 high at column 1, row 0 of a unit
        // located at (200, 100), the cell is at (220, 100) and the point at (240, 130). Rounding
        // keeps the target on whole pixels, so Carry's exact equality test can be met.
        const Vector2<float> cell =
            plan.unit->GetLocation() + Vector2<float>(plan.column * 20.0f, plan.row * 20.0f);
        return Vector2<float>(std::round(cell.x + shape.GetWidth() * 10.0f),
                              std::round(cell.y + shape.GetHeight() * 10.0f));
    }
    CustomerTray* tray = plan.station->GetTray();
    if (plan.helper)
    {
        // He squeezes himself around the cell under the cursor.
        const Vector2<float> cell = tray->CellLocation(plan.cursorColumn, plan.cursorRow);
        // Aimed at the centre of the cursor cell the plan was made for, since HelperFit derives
        // his size and place from that cell.
        return Vector2<float>(std::round(cell.x + 10.0f), std::round(cell.y + 10.0f));
    }
    ShapeGrid shape = plan.piece->GetGrid();
    shape.SetRotation(plan.rotation);
    const Vector2<float> cell = tray->CellLocation(plan.column, plan.row);
    return Vector2<float>(std::round(cell.x + shape.GetWidth() * 10.0f),
                          std::round(cell.y + shape.GetHeight() * 10.0f));
}

bool LevelBot::FitsSomewhere(GamePiece* piece, CustomerStation* only) const
{
    // The plan is thrown away; only whether one exists matters.
    Plan plan;
    return PlanFor(piece, plan, only);
}

bool LevelBot::ReadyButton(const CustomerStation& station, Vector2<float>& centre) const
{
    const RingUpButton* button = station.GetRingUpButton();
    // Ready means an occupied station with a tray and a ring-up button that is visible and
    // enabled; the centre is floored to whole pixels.
    if (!station.IsOccupied() || !station.GetTray() || !button || !button->IsVisible() ||
        !button->IsEnabled())
        return false;
    centre = CentreOf(button->GetBounds());
    centre = Vector2<float>(std::floor(centre.x), std::floor(centre.y));
    return true;
}

bool LevelBot::TryRingUp()
{
    // Goods the bot could still place, nearest a belt's end first.
    const std::vector<GamePiece*> goods = BeltGoods();
    GamePiece* front = goods.empty() ? nullptr : goods.front();
    // The front good is the one nearest a belt's end; when it fits no cart anywhere, ringing up
    // any ready cart frees room for it.
    const bool frontStuck = front && !FitsSomewhere(front, nullptr);
    for (CustomerStation* station : Objects<CustomerStation>(m_harness, "CustomerStation", nullptr))
    {
        Vector2<float> button;
        if (!ReadyButton(*station, button))
            continue;
        const Customer* customer = station->GetCustomer();
        // A ring-up is worth it when the cart is full, when the front good is stuck, or when the
        // customer is at least Impatient.
        bool worth = station->GetTray()->IsFull() || frontStuck ||
                     (customer && customer->GetMood() >= CustomerMood::Impatient);
        // Unless the bot waits for full carts, it also rings up when no belt good fits this
        // station. With no takeable belt goods at all, worth stays true and any ready cart is rung
        // up.
        if (!worth && !m_waitForFull)
        {
            // Nothing on the belts would go in any more.
            worth = true;
            for (GamePiece* piece : goods)
                worth = worth && !FitsSomewhere(piece, station);
        }
        if (!worth)
            continue;
        // Only the first worthwhile station is rung up per step.
        Click(button);
        ++m_counts.ringUps;
        return true;
    }
    return false;
}

std::vector<GamePiece*> LevelBot::BeltGoods() const
{
    std::vector<std::pair<float, GamePiece*>> goods;
    // A good counts only if it can be picked up, is not special, and has cleared the belt's start
    // cover by its rear edge.
    for (Conveyer* belt : Objects<Conveyer>(m_harness, "Conveyer", nullptr))
        for (GamePiece* piece : belt->GetPiecesInOrder())
            if (piece->CanBePickedUp() && !piece->IsSpecial() &&
                belt->RearDistanceFromStart(piece->GetBounds()) >= Conveyer::StartCoverPixels)
                goods.emplace_back(belt->LeadDistanceToEnd(piece->GetBounds()), piece);
    // Sorted by the lead edge's distance to the belt's end, nearest first. The stable sort keeps
    // belt and in-belt order on ties, so runs repeat.
    std::stable_sort(goods.begin(), goods.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<GamePiece*> sorted;
    for (const auto& entry : goods)
        sorted.push_back(entry.second);
    return sorted;
}

float LevelBot::DistanceToEnd(const GamePiece& piece) const
{
    // The good's holder must be the belt itself. A good on no belt gets 0, as near the end as
    // possible.
    for (Conveyer* belt : Objects<Conveyer>(m_harness, "Conveyer", nullptr))
        if (piece.GetHolder() == static_cast<GamePieceContainer*>(belt))
            return belt->LeadDistanceToEnd(piece.GetBounds());
    return 0.0f;
}

GamePiece* LevelBot::PressOn(const Vector2<float>& grab)
{
    m_cursor = grab;
    m_harness.Move(grab.x, grab.y);
    // The held good is read right after the press, with no step in between.
    m_harness.Press(grab.x, grab.y);
    m_buttonDown = true;
    QuillbeckLevel* level = Level();
    GamePiece* held = level ? level->GetHeldPiece() : nullptr;
    if (!held)
    {
        // A control under the good took the press: try again a little later.
        m_harness.Release(grab.x, grab.y);
        m_buttonDown = false;
        // A missed press releases at once and blocks picking up for 10 steps, which is 200 ms.
        m_pickPauseUntil = m_harness.GetStepCount() + 10;
        return nullptr;
    }
    ++m_counts.pickUps;
    return held;
}

bool LevelBot::Take(GamePiece* piece, const Plan& planned)
{
    Plan plan = planned;
    const Vector2<float> grab = GrabPoint(*piece);
    GamePiece* held = PressOn(grab);
    if (!held)
        return false;
    // The press can pick up a different good than the one planned. That good is planned afresh,
    // and if it fits nowhere, a plan with no target sends it back to the grab point through
    // Carry's fallback.
    if (held != piece && !PlanFor(held, plan))
        plan = Plan{held, nullptr};
    m_plan = plan;
    // The carry starts from the grab point at step 0, and the grab point is remembered as where
    // the good goes back to if its cart goes.
    m_carrySteps = 0;
    m_carryFrom = grab;
    m_grabPoint = grab;
    return true;
}

bool LevelBot::TryPickUp()
{
    if (m_harness.GetStepCount() < m_pickPauseUntil)
        return false;
    const std::vector<GamePiece*> belt = BeltGoods();
    // A good about to fall off that fits no cart is parked first; then a
    // stored good that fits a cart, unless a belt good is about to fall.
    bool urgent = false;
    // The goods are sorted nearest the end first, so the loop stops at the first one farther than
    // 150 px. A near good that fits a cart only marks the belt as urgent; one that fits none goes
    // to storage when storage is on and the good is not a helper.
    for (GamePiece* piece : belt)
    {
        if (DistanceToEnd(*piece) > StoreWithinPixels)
            break;
        Plan plan;
        if (PlanFor(piece, plan))
        {
            urgent = true;
            continue;
        }
        if (m_useStorage && !dynamic_cast<RondoGamePiece*>(piece) && PlanStorage(piece, plan))
            return Take(piece, plan);
    }
    // Stored goods are taken back into carts only when no near belt good already has a cart
    // waiting for it.
    if (m_useStorage && !urgent)
        for (GamePiece* piece : StoredGoods())
        {
            Plan plan;
            if (PlanFor(piece, plan))
                return Take(piece, plan);
        }
    if (m_rescuing && TryRescue())
        return true;
    // The goods nearest a belt's end first, so that as few as possible fall off.
    for (GamePiece* piece : belt)
    {
        // A positive m_takeWithin limits taking to goods within that distance of the end; zero or
        // less takes from anywhere.
        if (m_takeWithin > 0.0f && DistanceToEnd(*piece) > m_takeWithin)
            break;
        Plan plan;
        if (!PlanFor(piece, plan))
            continue;
        // A helper that would not complete his cart is left on the belt until he is within 160 px
        // of the end.
        if (plan.helper && !plan.fills && DistanceToEnd(*piece) > HelperWaitPixels)
            continue;
        return Take(piece, plan);
    }
    return false;
}

std::vector<GamePiece*> LevelBot::StoredGoods() const
{
    std::vector<GamePiece*> goods;
    for (StorageUnit* unit : Objects<StorageUnit>(m_harness, "StorageUnit", nullptr))
        for (GamePiece* piece : unit->GetPieces())
            if (piece->CanBePickedUp() && !piece->IsSpecial())
                goods.push_back(piece);
    // By place, not by the set's pointer order, so that runs repeat.
    std::sort(goods.begin(), goods.end(),
              [](const GamePiece* a, const GamePiece* b)
              {
                  const Vector2<float>& pa = a->GetLocation();
                  const Vector2<float>& pb = b->GetLocation();
                  // Top to bottom, then left to right.
                  return pa.y < pb.y || (pa.y == pb.y && pa.x < pb.x);
              });
    return goods;
}

bool LevelBot::PlanStorage(GamePiece* piece, Plan& best) const
{
    bool found = false;
    for (StorageUnit* unit : Objects<StorageUnit>(m_harness, "StorageUnit", nullptr))
    {
        // Invisible units are skipped.
        if (!unit->IsVisible())
            continue;
        const ShapeGrid& cells = unit->GetGrid();
        ForEachPlace(*piece, cells,
                     [&](const ShapeGrid& shape, int rotation, int turns, int column, int row)
                     {
                         // Packed tight, so that the next good finds room.
                         const int score = 4 * Contact(shape, cells, column, row) - turns;
                         if (!found || score > best.score)
                         {
                             found = true;
                             best = Plan{piece, nullptr, rotation, column, row, score};
                             // unit is set after the aggregate is built because the aggregate's
                             // order puts station before it, and station is null for storage.
                             best.unit = unit;
                         }
                     });
    }
    return found;
}

void LevelBot::Carry(GamePiece* held)
{
    ++m_carrySteps;
    // A replan happens when the plan is for another good, has no target, or no longer fits.
    // Storage is tried only when the old plan was storage, since m_plan has not been replaced yet
    // when that test runs.
    if (m_plan.piece != held || !(m_plan.station || m_plan.unit) || !StillFits(m_plan))
    {
        Plan plan;
        if (PlanFor(held, plan) || (m_useStorage && m_plan.unit && PlanStorage(held, plan)))
        {
            m_plan = plan;
            // The move restarts from the cursor, but m_carrySteps keeps counting, so a replan made
            // after 10 or more steps moves the cursor straight to the new target.
            m_carryFrom = m_cursor;
        }
        else
        {
            // Its cart went: back onto the belt where it was taken.
            m_plan = Plan{held, nullptr};
            // The cursor first jumps back to the grab point; a later step lets go there once 17
            // steps have passed. For a rescue, m_grabPoint is the belt-start point, so this is how
            // the rescued good gets there.
            if (m_cursor != m_grabPoint)
            {
                m_cursor = m_grabPoint;
                m_harness.Move(m_cursor.x, m_cursor.y);
            }
            else if (m_carrySteps >= MinCarrySteps)
                LetGo();
            return;
        }
    }
    if (held->GetRotation() != m_plan.rotation)
    {
        // One right click per step until the rotation matches; the cursor does not move while
        // turning.
        m_harness.Press(m_cursor.x, m_cursor.y, Brantle::MouseButton::Right);
        m_harness.Release(m_cursor.x, m_cursor.y, Brantle::MouseButton::Right);
        return;
    }
    const Vector2<float> target = DropPoint(m_plan);
    // Letting go needs both the minimum hold time and the cursor exactly on the target, and both
    // positions are rounded.
    if (m_carrySteps >= MinCarrySteps && m_cursor == target)
    {
        // The last step carried the good onto its cells.
        LetGo();
        return;
    }
    // Linear interpolation reaches the target at step 10 and then holds there. For example, going
    // from (100, 100) to (200, 150), step 5 gives t = 0.5 and a cursor at (150, 125); the good is
    // let go at step 17.
    const float t = std::min(1.0f, static_cast<float>(m_carrySteps) / MoveSteps);
    Vector2<float> next(std::round(m_carryFrom.x + (target.x - m_carryFrom.x) * t),
                        std::round(m_carryFrom.y + (target.y - m_carryFrom.y) * t));
    m_cursor = next;
    m_harness.Move(next.x, next.y);
}

Vector2<float> LevelBot::PricePoint(const UpgradeBox& box)
{
    // The hit rect is relative to the box's location; when it is empty, the centre of the box's
    // bounds is used instead.
    const Brantle::Rect<float>& area = box.GetHitRect();
    Vector2<float> point = CentreOf(box.GetBounds());
    if (area.width > 0.0f && area.height > 0.0f)
        point = box.GetLocation() + CentreOf(area);
    return Vector2<float>(std::floor(point.x), std::floor(point.y));
}

bool LevelBot::BuyBox(UpgradeBox& box)
{
    QuillbeckLevel* level = Level();
    // Buying needs an empty hand, a released button, and a visible box that is ready for use.
    if (!level || level->GetHeldPiece() || m_buttonDown || !box.IsVisible() ||
        box.GetState() != UpgradeBoxState::readyForUse)
        return false;
    Click(PricePoint(box));
    // Success is judged by the box's state after the click: if it is still ready for use, the
    // press did not buy it.
    if (box.GetState() == UpgradeBoxState::readyForUse)
        return false;
    m_counts.bought.emplace_back(PowerupTypeNames[box.GetId()]);
    return true;
}

bool LevelBot::BuyBox(const std::string& goodie)
{
    // Only the first visible, ready box with that name is tried.
    for (UpgradeBox* box : Objects<UpgradeBox>(m_harness, "UpgradeBox", nullptr))
        if (goodie == PowerupTypeNames[box->GetId()] && box->IsVisible() &&
            box->GetState() == UpgradeBoxState::readyForUse)
            return BuyBox(*box);
    return false;
}

bool LevelBot::Wanted(const UpgradeBox& box) const
{
    for (const std::string& name : m_buying)
        if (name == "*" || name == PowerupTypeNames[box.GetId()])
            return true;
    return false;
}

bool LevelBot::TryBuy()
{
    // With no wanted names, or while the retry pause runs, nothing is bought.
    if (m_buying.empty() || m_harness.GetStepCount() < m_buyPauseUntil)
        return false;
    for (UpgradeBox* box : Objects<UpgradeBox>(m_harness, "UpgradeBox", nullptr))
    {
        if (!Wanted(*box) || !box->IsVisible() || box->GetState() != UpgradeBoxState::readyForUse)
            continue;
        if (BuyBox(*box))
            return true;
        // Something over its price area took the press; a good picked up
        // by it is carried on the next step.
        m_buyPauseUntil = m_harness.GetStepCount() + BuyRetrySteps;
        // True is returned even after a failed press, so ringing up and picking up are skipped for
        // this step.
        return true;
    }
    return false;
}
// Rescue: a good about to fall off that fits no cart is carried
// back to its belt's start, as a player buys time when every cart is waiting
// for something else. The carry's fallback drops it at m_grabPoint.
bool LevelBot::TryRescue()
{
    // Unlike BeltGoods, this also considers goods still under the start cover. The candidate is
    // the good whose rear edge is nearest the belt's end.
    for (Conveyer* belt : Objects<Conveyer>(m_harness, "Conveyer", nullptr))
    {
        const std::vector<GamePiece*> pieces = belt->GetPiecesInOrder();
        GamePiece* front = nullptr;
        float nearest = 0.0f;
        for (GamePiece* piece : pieces)
        {
            const float distance = belt->RearDistanceToEnd(piece->GetBounds());
            if (piece->CanBePickedUp() && !piece->IsSpecial() && (!front || distance < nearest))
            {
                front = piece;
                nearest = distance;
            }
        }
        // Only the first belt with a rescuable good is handled per call, and a failed press
        // returns false without trying the others.
        if (!front || nearest > RescueWithin || FitsSomewhere(front, nullptr))
            continue;
        const Vector2<float> grab = GrabPoint(*front);
        GamePiece* held = PressOn(grab);
        if (!held)
            return false;
        ++m_counts.rescues;
        // Along the belt to just past its start cover, across where it was.
        const Brantle::Rect<float>& bounds = held->GetBounds();
        const Vector2<float> size(bounds.width, bounds.height);
        // The target lies 8 px past the start cover along the belt. The grab point keeps its
        // offset within the good, so the good's edge lands at that start, and the cross-belt
        // coordinate stays as it was.
        const Vector2<float> start =
            belt->PositionFromStart(size, Vector2<float>(Conveyer::StartCoverPixels + 8.0f, 0.0f));
        Vector2<float> to = grab;
        if (belt->IsVertical())
            to.y = std::floor(start.y + (grab.y - bounds.y));
        else
            to.x = std::floor(start.x + (grab.x - bounds.x));
        // A plan with no target makes Carry take its fallback: move to m_grabPoint, which is now
        // the start point, and let go after the minimum carry time.
        m_plan = Plan{held, nullptr};
        m_carrySteps = 0;
        m_carryFrom = grab;
        m_grabPoint = to;
        return true;
    }
    return false;
}
} // namespace GameTest
