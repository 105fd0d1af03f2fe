#pragma once

#include <QString>

#include <functional>

#include "platform/foundation/Value.h"

namespace platform {

// A function that the scripts of a trusted page can call as window.<name>(...).
struct ScriptFunction {
    QString name;
    // Runs on the main thread with the call's arguments, an array of their JSON values (a value the
    // script could not write as JSON arrives as null). Calls made before the page's channel to the
    // client is open are kept and delivered in order once it is. Empty: the call only answers.
    std::function<void(const Value &arguments)> call;
    // The call answers at once, with the text last given to WebView::setScriptReturn for this name;
    // otherwise it answers undefined.
    bool returnsText = false;
};

}  // namespace platform
