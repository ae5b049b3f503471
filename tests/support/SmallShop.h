#pragma once
// A small shop in an input database: the nine general options, a weekday day-shift
// calendar, two machines each in a group of its own, and work orders of two
// operations each (cutting on M1, drilling on M2; five pieces, ten minutes setup, two
// minutes a piece).
#include <QString>
#include <vector>

class TempDatabase;

struct ShopOrder
{
    QString id;
    int select; // -1 or 0
    int priority;
    QString due; // "YYYY-MM-DD HH:MM:SS"
};

// Five work orders: four selected, among them two with equal due dates and two with
// equal priorities, and one unselected with the earliest due date.
std::vector<ShopOrder> smallShopOrders();

// The schedule start that suits the shop (a Monday morning), as the start-time box
// shows it with month-first dates.
inline const QString SmallShopStart = QStringLiteral(" 01/04/27 06:00 AM ");

void fillSmallShop(TempDatabase& db, const std::vector<ShopOrder>& orders = smallShopOrders());
