#include "WindowTranslation.h"

#include "shell/exercise/AccessibleTexts.h"
#include "shell/forms/Control.h"
#include "shell/forms/Form.h"

namespace zorbatel::language {

namespace {

void translateControl(Control &control, const QString &section, const files::ProfileValues &file)
{
    const QString prefix = control.key() + u'.';
    auto apply = [&](const QString &property, auto setter) {
        const QString text = file.value(section, prefix + property);
        if (!text.isEmpty())
            setter(text);
    };
    apply(QStringLiteral("Caption"), [&](const QString &text) { control.setCaption(text); });
    apply(QStringLiteral("ToolTipText"), [&](const QString &text) { control.setToolTip(text); });
    apply(QStringLiteral("Tag"), [&](const QString &text) { control.setTag(text); });
    apply(QStringLiteral("AccessibleName"), [&](const QString &text) { control.setAccessibleName(text); });
    apply(QStringLiteral("AccessibleDescription"),
          [&](const QString &text) { control.setAccessibleDescription(text); });
}

}  // namespace

void translateWindow(Form &window, const std::optional<files::ProfileValues> &file)
{
    if (!file)
        return;
    // No events run during the walk: a click in between could close the
    // window being walked or start another walk of it.
    const QString section = window.name();
    if (!window.caption().isEmpty())
        window.setCaption(file->value(section, section + QStringLiteral(".Caption")));
    window.setTag(file->value(section, section + QStringLiteral(".Tag")));
    // Older files lack the names for assistive tools: the window keeps its own.
    if (const QString name = file->value(section, section + QStringLiteral(".AccessibleName")); !name.isEmpty())
        window.setAccessibleName(name);
    for (Control *control : window.controls())
        translateControl(*control, section, *file);
    // The texts a window makes for assistive tools as the child plays.
    for (const DesignedText &text : AccessibleTexts::designed()) {
        const QString key = AccessibleTexts::fileKey(text.key);
        if (const QString value = file->value(QStringLiteral("Strings"), key); !value.isEmpty())
            window.setAccessibleText(key, value);
    }
}

}  // namespace zorbatel::language
