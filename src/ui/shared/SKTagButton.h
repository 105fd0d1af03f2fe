#pragma once

#include <memory>

#include "platform/ui/Button.h"

#include "ui/shared/SKTag.h"

// The button that shows one tag of a tag cloud.
class SKTagButton {
public:
    SKTagButton() = delete;

    static std::shared_ptr<platform::Button> buttonWithTag(const SKTag &tag);
};
