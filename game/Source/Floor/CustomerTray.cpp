/*
 * Holds the goods dropped into a customer's cart on a ShapeGrid of 20 px cells and turns each
 * player drop into the station's, customer's and meter's reactions. Goods enter through CanAccept
 * and then AddPiece. AddPiece stamps the good's cells into m_grid and reports the filled count to
 * the station. A cart wrapper makes every good in the tray Wild through MakeWild, which swaps each
 * good via ReplacePiece. m_wrapping holds back the per-good station updates during that swap, so
 * the station hears once. Once Lock is called, ServingStation returns null, and the station hears
 * nothing more from the tray.
 */
#include "Floor/CustomerTray.h"

#include "Audio/BASSSoundManager.h"
#include "Floor/Customer.h"
#include "Floor/CustomerCart.h"
#include "Floor/CustomerStation.h"
#include "Floor/GamePiece.h"
#include "Floor/RondoGamePiece.h"
#include "Foundation/GameDefinitions.h"
#include "Framework/ObjectPtr.h"
#include "Graphics/Image.h"
#include "Level/ApprovalMeter.h"
#include "Level/TutorialEventManager.h"
#include "Resources/ResourcePtr.h"

#include <vector>

namespace Quillbeck
{
namespace
{
using Brantle::Vector2;
} // namespace

CustomerTray::CustomerTray(CustomerStation* station, int columns, int rows)
    : MyMovingObject(Depth), m_station(station), m_grid(columns, rows)
{
    // The tray's size follows the grid: for example, 4 columns by 3 rows give 80 x 40... more
    // precisely 80 x 60 px.
    SetWidth(static_cast<float>(m_grid.GetWidth() * CellSize));
    SetHeight(static_cast<float>(m_grid.GetHeight() * CellSize));
    m_square = Brantle::ResourcePtr<Brantle::Graphics::Image>("GridSquare").Get();
    m_readySquare = Brantle::ResourcePtr<Brantle::Graphics::Image>("GridSquareReady").Get();
}

Brantle::InternedName CustomerTray::GetTypeName() const
{
    static const Brantle::InternedName name("CustomerTray");
    return name;
}

void CustomerTray::Draw()
{
    // Once the cart may be rung up, every square is drawn with the ready image. If the needed
    // image failed to load, nothing is drawn.
    Brantle::Graphics::Image* square = m_ready ? m_readySquare : m_square;
    if (!IsVisible() || !square)
        return;
    for (int row = 0; row < m_grid.GetHeight(); ++row)
        for (int column = 0; column < m_grid.GetWidth(); ++column)
            DrawImageAt(square, CellLocation(column, row));
}

bool CustomerTray::IsSingleColour(int* colour) const
{
    // Starts as Wild, so a caller asking for the colour gets Wild whenever the grid leaves it
    // unchanged.
    int shown = ShapeColor::Wild;
    const bool single = m_grid.IsSingleColour(shown);
    if (colour)
        *colour = shown;
    return single;
}

bool CustomerTray::ShapeFitsFreeCells(int shape) const
{
    // The range check comes before GetShapeGrid, whose std::array::at would throw on a bad shape
    // index.
    return shape >= 0 && shape < ShapeType::Count && GamePiece::GetShapeGrid(shape).FitsSomewhereIn(m_grid);
}

bool CustomerTray::CellAt(const Vector2<float>& position, int& column, int& row) const
{
    const Vector2<float> local = position - GetLocation();
    // Truncation toward zero: up to a cell outside the top or left still counts.
    column = static_cast<int>(local.x / CellSize);
    row = static_cast<int>(local.y / CellSize);
    // For example, a point 45 px right of and 5 px below the tray's location gives column 2, row
    // 0.
    return m_grid.IsInside(column, row);
}

bool CustomerTray::CellOf(const GamePiece& piece, int& column, int& row) const
{
    const float half = CellSize / 2.0f;
    // Half a cell is added to the top-left corner, so a good snaps to the nearest cell. A corner
    // 14 px in gives (14 + 10) / 20 = column 1, and 8 px in gives column 0.
    return CellAt(piece.GetBounds().GetTopLeft() + Vector2<float>(half, half), column, row);
}

Vector2<float> CustomerTray::CellLocation(int column, int row) const
{
    return GetLocation() +
           Vector2<float>(static_cast<float>(column * CellSize), static_cast<float>(row * CellSize));
}

bool CustomerTray::TrackHelperPiece(GamePiece* piece, const Vector2<float>& cursor)
{
    // The helper piece takes the cell under the cursor and squeezes to what
    // fits there, or stretches back to its full size.
    auto* helper = dynamic_cast<RondoGamePiece*>(piece);
    if (!helper)
        return false;
    int column = 0;
    int row = 0;
    int x = 0;
    int y = 0;
    if (CellAt(cursor, column, row) && helper->FitIntoGrid(m_grid, column, row, &x, &y))
        helper->SetLocation(CellLocation(x, y));
    else
        helper->RestoreFullSize();
    // True even when nothing fitted, so TrackHeldPiece does not go on to snap the helper the
    // ordinary way.
    return true;
}

void CustomerTray::TrackHeldPiece(GamePiece* piece, const Vector2<float>& cursor)
{
    // A cart wrapper never snaps to a cell; it acts on the whole tray when dropped.
    if (m_locked || !piece || piece->GetSpecialKind() == SpecialGoodsType::CartWrapper)
        return;
    int column = 0;
    int row = 0;
    if (!CellOf(*piece, column, row))
        return;
    if (TrackHelperPiece(piece, cursor))
        return;
    if (CanAccept(piece))
        piece->SetLocation(CellLocation(column, row));
}

bool CustomerTray::CanAccept(GamePiece* piece)
{
    if (m_locked || !piece)
        return false;
    // The only special the tray itself takes is a cart wrapper, and only when at least one good is
    // already inside. Returns and wrapping paper are refused here.
    if (piece->IsSpecial())
        return piece->GetSpecialKind() == SpecialGoodsType::CartWrapper && !GetPieces().empty();
    int column = 0;
    int row = 0;
    return CellOf(*piece, column, row) && piece->GetGrid().CanPlaceAt(m_grid, column, row);
}

void CustomerTray::AddPiece(GamePiece* piece, bool byPlayer)
{
    // The base container records every piece, specials included, before the tray's own handling.
    GamePieceContainer::AddPiece(piece, byPlayer);
    if (piece->IsSpecial())
    {
        if (piece->GetSpecialKind() == SpecialGoodsType::CartWrapper)
        {
            piece->Remove();
            // The wrapper is removed before WrapCart, so it is not among the goods that get turned
            // Wild.
            WrapCart();
        }
        return;
    }
    int column = 0;
    int row = 0;
    // The result is ignored because CanAccept has already required a cell. The good is moved onto
    // that cell so that RemovePiece later finds the same cell to erase.
    CellOf(*piece, column, row);
    piece->GetGrid().StampInto(m_grid, column, row);
    piece->SetLocation(CellLocation(column, row));
    piece->SetCanBePickedUp(false);
    piece->SetCanBeWrapped(false);

    CustomerStation* station = ServingStation();
    CustomerCart* cart = station ? station->GetCart() : nullptr;
    if (byPlayer)
    {
        if (Customer* customer = station ? station->GetCustomer() : nullptr)
        {
            // A matching good fulfils the customer's request. A non-matching good ends the request
            // only when the request can no longer fit in the cart.
            if (customer->RequestMatches(*piece))
                customer->FulfilRequest();
            else if (!customer->RequestStillFits())
                customer->EndRequest();
        }
        if (station)
            station->JiggleCart();
        if (Brantle::ObjectPtr<ApprovalMeter> meter(ApprovalMeter::MeterName()); meter)
            meter->AddApproval(piece->GetApproval());
        Brantle::BASSSoundManager::PlaySound("SFX_DropItemInCart", 1, 1.0f);
        if (cart)
        {
            const Brantle::Rect<float>& bounds = cart->GetBounds();
            TutorialEventManager::Instance()->FireEvent(
                TutorialEventType::ObjectPlacedInCart,
                Vector2<float>(bounds.x + bounds.width / 2.0f, bounds.y));
        }
    }
    // Replacements (byPlayer false) skip the effects above but still refresh the cart state,
    // unless a wrap is in progress.
    UpdateCartState();
    if (byPlayer && station)
    {
        // The cart state is updated first, then the station hears either "full" or "added to an
        // open cart", never both.
        if (IsFull())
            station->OnCartFull();
        else
            station->OnPieceAddedToOpenCart();
    }
    AttachChild(piece);
}

void CustomerTray::RemovePiece(GamePiece* piece, bool byPlayer)
{
    if (!piece->IsSpecial())
    {
        int column = 0;
        int row = 0;
        // The cells are erased before the base removal, while the good still sits on the cell
        // AddPiece snapped it to.
        if (CellOf(*piece, column, row))
            piece->GetGrid().EraseFrom(m_grid, column, row);
    }
    GamePieceContainer::RemovePiece(piece, byPlayer);
    // Specials were never stamped or attached, so only the container's record is dropped for them.
    if (piece->IsSpecial())
        return;
    DetachChild(piece);
    UpdateCartState();
}

void CustomerTray::ReplacePiece(GamePiece* old, GamePiece* replacement)
{
    // Sampled before the swap, so the full-cart reaction fires only when this swap is what
    // completes a full, single-coloured cart.
    const bool wasFullSingle = IsFullSingleColour();
    RemovePiece(old, false);
    AddPiece(replacement, false);
    // During a wrap, WrapCart raises this reaction once, after every good has been swapped.
    if (!m_wrapping && ServingStation() && !wasFullSingle && IsFullSingleColour())
        m_station->OnCartFull();
}

void CustomerTray::WrapCart()
{
    const bool wasFullSingle = IsFullSingleColour();
    std::vector<GamePiece*> goods;
    // The goods are copied first because each MakeWild replaces its good in the tray's own piece
    // list through ReplacePiece.
    for (GamePiece* piece : GetPieces())
        if (!piece->IsSpecial())
            goods.push_back(piece);
    m_wrapping = true;
    for (GamePiece* piece : goods)
        if (Contains(piece))
            piece->MakeWild();
    m_wrapping = false;
    // The cart's state (and its sound) once for the whole wrap, not per good.
    UpdateCartState();
    if (ServingStation() && !wasFullSingle && IsFullSingleColour())
        m_station->OnCartFull();
}

void CustomerTray::UpdateCartState()
{
    if (m_wrapping)
        return;
    if (CustomerStation* station = ServingStation())
        station->UpdateCartState(m_grid.CountFilled());
}

void CustomerTray::Lock()
{
    m_locked = true;
    // The goods in a locked tray refuse every special, because CanAccept on a good checks
    // m_acceptsSpecials.
    for (GamePiece* piece : GetPieces())
        piece->SetAcceptsSpecials(false);
}

void CustomerTray::DetachAll()
{
    // The container's goods are cleared before the object's own children are detached.
    Clear();
    MyMovingObject::DetachAll();
}
} // namespace Quillbeck
