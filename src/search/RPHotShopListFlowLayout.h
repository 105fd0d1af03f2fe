#pragma once

#include "platform/ui/CollectionViewFlowLayout.h"

// The flow layout of the search results; it adds nothing to the platform's.
class RPHotShopListFlowLayout : public platform::CollectionViewFlowLayout {};
