/*
 * Builds the text that failure messages use for views and places. A view is named by its demangled
 * dynamic class name, followed by up to 30 characters of the text it shows when it is a button, a
 * styled text view or a text input, and then its bounds in window coordinates.
 */
#include "support/ViewDescription.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

#include "platform/ui/Button.h"
#include "platform/ui/StyledTextView.h"
#include "platform/ui/TextInput.h"

namespace {

QString typeName(const std::type_info &type)
{
    int status = 0;
    // __cxa_demangle returns a buffer allocated with malloc and sets status to 0 on success. On
    // any other status the raw mangled name is used, and std::free of a null pointer does nothing.
    char *demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const QString name = QString::fromLatin1(status == 0 ? demangled : type.name());
    std::free(demangled);
    return name;
}

}  // namespace

QString rectText(const QRectF &rect)
{
    return QStringLiteral("(%1, %2, %3 × %4)")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

QString describeView(const platform::View *view)
{
    if (!view) return QStringLiteral("nothing");
    QString text;
    if (const auto *button = dynamic_cast<const platform::Button *>(view)) text = button->currentTitle();
    if (const auto *label = dynamic_cast<const platform::StyledTextView *>(view)) text = label->text();
    if (const auto *input = dynamic_cast<const platform::TextInput *>(view)) text = input->text();
    // typeid of the dereferenced pointer gives the dynamic type, so a subclass is named rather
    // than View.
    QString described = typeName(typeid(*view));
    if (!text.isEmpty()) described += QStringLiteral(" \"%1\"").arg(text.left(30));
    // Converting the bounds to a null view gives the rectangle in window coordinates, not in the
    // superview's.
    return described + QStringLiteral(" at ") + rectText(view->convertRect(view->bounds(), nullptr));
}
