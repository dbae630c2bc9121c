/*
 * Walks a listener list whose first listener removes one and adds another, and checks who is
 * called and what the list then holds.
 */
#include "platform/ListenerList.h"

#include <functional>

#include "support/Support.h"

namespace sorvex::test {
namespace {

struct Listener {
    std::function<void()> onCall = [] {};
    int calls = 0;
};

TEST(ListenerList, AListenerMayChangeTheListWhileItIsWalked) {
    ListenerList<Listener> list;
    Listener first;
    Listener second;
    Listener third;
    Listener latecomer;
    first.onCall = [&] {
        list.Remove(second);
        list.Add(latecomer);
    };
    // first is added twice but must be held and called once, so a repeated Add changes neither the
    // list nor its order.
    for (Listener* listener : {&first, &second, &third, &first}) list.Add(*listener);

    list.Notify([](Listener& listener) {
        ++listener.calls;
        listener.onCall();
    });
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 0) << "removed before its turn";
    EXPECT_EQ(third.calls, 1);
    EXPECT_EQ(latecomer.calls, 0) << "added during the walk";
    EXPECT_EQ(list.All(), (std::vector<Listener*>{&first, &third, &latecomer}));
}

}  // namespace
}  // namespace sorvex::test
