#pragma once

#include <QString>

#include "platform/foundation/Value.h"

class RPProductDetailEntity;

// One cart line as the cart host takes it, for each request of the cart screen: which keys a request
// sends differs (a change of count sends the change, the selections the new state, the deletes no
// state). Every value is a text; a field the line does not have leaves its key out.
class CartItemParameters {
public:
    enum class Request { Increase, Decrease, SelectOne, SelectAll, DeleteMarked, SwipeDelete, ClearInvalid };

    static platform::Value forLine(const RPProductDetailEntity &line, Request request);
};
