#pragma once

#include "platform/ui/CollectionViewFlowLayout.h"

// The flow layout of the product and tag grids; it adds nothing to the platform's.
class RPTagSelectLayout : public platform::CollectionViewFlowLayout {};
