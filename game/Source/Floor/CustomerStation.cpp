#include "Floor/CustomerStation.h"

#include "Audio/BASSSoundManager.h"
#include "Floor/Customer.h"
#include "Floor/CustomerCart.h"
#include "Floor/CustomerFactory.h"
#include "Floor/CustomerTray.h"
#include "Foundation/FunctionTask.h"
#include "Foundation/GameDefinitions.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/SerialTask.h"
#include "Level/QuillbeckLevel.h"

#include <algorithm>

namespace Quillbeck
{
namespace
{
using Brantle::Vector2;

const Brantle::InternedName& CreateNewCustomerTaskName()
{
    static const Brantle::InternedName name("CreateNewCustomerTask");
    return name;
}

QuillbeckLevel* Level()
{
    Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent();
    return screen ? dynamic_cast<QuillbeckLevel*>(screen->FindObject(QuillbeckLevelName())) : nullptr;
}

template <class T> T* AddToScreen(T* object)
{
    if (Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent())
        screen->AddObject(object);
    return object;
}

Vector2<float> CentreOf(const MyMovingObject& object)
{
    const Brantle::Rect<float>& bounds = object.GetBounds();
    return Vector2<float>(bounds.x + bounds.width / 2.0f, bounds.y + bounds.height / 2.0f);
}
} // namespace

CustomerStation::CustomerStation(int columns, int rows)
    : AnimatedSpriteObject(Depth, "CustomerStationSpriteType"), m_columns(columns), m_rows(rows)
{
}

Brantle::InternedName CustomerStation::GetTypeName() const
{
    static const Brantle::InternedName name("CustomerStation");
    return name;
}

void CustomerStation::GetCartSize(int& columns, int& rows) const
{
    columns = m_columns;
    rows = m_rows;
}

void CustomerStation::ScheduleNewCustomer(float delay)
{
    if (m_closed)
        return;
    QuillbeckLevel* level = Level();
    if (!m_customerTaken)
    {
        if (!level || level->GetCustomersToCome() == 0)
            return;
        level->TakeNextCustomer();
        m_customerTaken = true;
    }
    if (delay < 0.0f)
        delay = level ? level->GetNewCustomerDelay() : 0.0f;
    const float first = std::max(0.0f, delay - 1.0f);
    auto* arrival = new Brantle::SerialTask;
    arrival->AddTask(
        Brantle::DelayTask(first, new FunctionTask<CustomerStation>(&CustomerStation::LeaveLineTask)));
    arrival->AddTask(Brantle::DelayTask(
        delay - first, new FunctionTask<CustomerStation>(&CustomerStation::CreateNewCustomerTask)));
    SetNamedTask(CreateNewCustomerTaskName(), arrival);
}

Brantle::TaskStatus CustomerStation::LeaveLineTask()
{
    LeaveLine();
    return Brantle::TaskFinished;
}

Brantle::TaskStatus CustomerStation::CreateNewCustomerTask()
{
    CreateNewCustomer();
    return Brantle::TaskFinished;
}

void CustomerStation::LeaveLine()
{
    if (m_leftLine)
        return;
    m_leftLine = true;
    if (QuillbeckLevel* level = Level())
        level->OnCustomerLeftLine();
}

void CustomerStation::CreateNewCustomer()
{
    if (m_customer)
        return;
    Customer* customer = nullptr;
    m_cart = AddToScreen(new CustomerCart(m_columns * m_rows));
    const Brantle::Rect<float>& bounds = GetBounds();
    m_cart->SetLocation(Vector2<float>(GetLocation().x, bounds.y + bounds.height - m_cart->GetHeight()));
    AttachChild(m_cart);

    m_tray = AddToScreen(new CustomerTray(this, m_columns, m_rows));
    const Vector2<float> cartAt = m_cart->GetLocation();
    m_tray->SetLocation(Vector2<float>(CentreOf(*m_cart).x - m_tray->GetWidth() / 2.0f - 2.0f,
                                       cartAt.y + m_cart->GetHeight() - m_tray->GetHeight() - 17.0f));
    m_cart->AttachChild(m_tray);

    customer = CustomerFactory::Instance().CreateRandomCustomer(this);
    if (!customer)
    {
        // Nothing could be drawn now: the cart goes and the station tries later.
        m_cart->Remove();
        m_cart = nullptr;
        m_tray = nullptr;
        ScheduleNewCustomer(-1.0f);
        return;
    }
    LeaveLine();
    m_leftLine = false;
    m_customerTaken = false;
    m_customer = customer;
    customer->SetLocation(
        Vector2<float>(CentreOf(*m_cart).x - customer->GetWidth() / 2.0f, cartAt.y - CustomerRise));
    m_cart->AttachChild(customer);
    m_cart->SetCustomer(customer);
    Brantle::BASSSoundManager::PlaySound("SFX_CustomerEnter", 1, 1.0f);
}

void CustomerStation::OnCustomerLeft(const Vector2<float>& leavePoint)
{
    QuillbeckLevel* level = Level();
    if (level && m_tray)
        level->AddMistakeAt(CentreOf(*m_tray), leavePoint, 0);
    if (m_cart && m_customer)
        m_cart->DetachChild(m_customer);
    if (m_tray)
        m_tray->Lock();
    ClearCustomer();
    ScheduleNewCustomer(-1.0f);
    Brantle::BASSSoundManager::PlaySound("SFX_CustomerLeave", 1, 1.0f);
}

void CustomerStation::ClearCustomer()
{
    if (m_cart)
        m_cart->Remove();
    m_cart = nullptr;
    m_tray = nullptr;
    m_customer = nullptr;
    if (QuillbeckLevel* level = Level())
        level->OnCustomerFinished();
}

void CustomerStation::OnCartFull()
{
    if (m_customer)
        m_customer->OnCartFull();
}

void CustomerStation::OnPieceAddedToOpenCart()
{
    if (m_customer)
        m_customer->ResumeRequests();
}

void CustomerStation::UpdateCartState(int /*filledCells*/) {}

void CustomerStation::JiggleCart()
{
    if (m_cart)
        m_cart->Jiggle();
}

void CustomerStation::SetClosed()
{
    if (m_closed)
        return;
    m_closed = true;
    ClearNamedTask(CreateNewCustomerTaskName());
}

void CustomerStation::CloseAll()
{
    for (CustomerStation* station : CurrentRegistry())
        station->SetClosed();
}
} // namespace Quillbeck
