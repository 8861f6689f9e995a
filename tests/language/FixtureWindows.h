/*
 * Builds form designs for tests out of controls made alike. Every control gets the same place, and
 * every form is 9000 by 6000. menuWindowDesign gives a language menu with one entry under it, and
 * sampleWindowDesign gives a mix of controls that includes a label array with a gap.
 */
#pragma once

#include "shell/Program.h"
#include "shell/forms/Form.h"
#include "shell/windows/WindowNames.h"

namespace zorbatel::testing {

inline ControlDesign fixtureControl(ControlKind kind, const QString &name, int index, const QString &caption,
                                    const QString &parent = {})
{
    ControlDesign spec;
    spec.kind = kind;
    spec.name = name;
    spec.index = index;
    spec.caption = caption;
    spec.parent = parent;
    // All controls share one place, so no test can tell controls apart by position.
    spec.place = {120, 120, 1800, 495};
    return spec;
}

inline FormDesign fixtureDesign(const QString &name, std::vector<ControlDesign> controls)
{
    FormDesign design;
    design.name = name;
    design.width = 9000;
    design.height = 6000;
    design.controls = std::move(controls);
    return design;
}

// A menu window with the designed language menu and one button.
inline FormDesign menuWindowDesign()
{
    // The menu and its one entry carry the same tag; the entry sits at index 0, under the menu by
    // its parent name.
    ControlDesign languages = fixtureControl(ControlKind::Menu, names::menu::Languages, -1, "Lingua");
    languages.tag = "Multi-Language Support";
    ControlDesign entry = fixtureControl(ControlKind::MenuEntry, names::menu::LanguageEntries, 0, "mnuLanguage 0",
                                         names::menu::Languages);
    entry.tag = languages.tag;
    return fixtureDesign(names::MenuWindow,
                         {languages, entry, fixtureControl(ControlKind::Button, names::menu::Exit, -1, "Esci")});
}

// A window with a label array whose indexes have a gap, a button, a check
// box, a line and a menu command.
inline FormDesign sampleWindowDesign(const QString &caption = {})
{
    // Label2 has indexes 0 and 2, leaving 1 out as the gap; the other controls get -1, and
    // MenuAzzera keeps its trailing spaces.
    FormDesign design =
        fixtureDesign("FormProva",
                      {fixtureControl(ControlKind::Label, "Label2", 0, "Zorbatel 2"),
                       fixtureControl(ControlKind::Label, "Label2", 2, "01 settembre 2003"),
                       fixtureControl(ControlKind::Button, "Command1", -1, "Esci"),
                       fixtureControl(ControlKind::CheckBox, "Check1", -1, "Suoni attivati"),
                       fixtureControl(ControlKind::Line, "Line1", -1, {}),
                       fixtureControl(ControlKind::MenuCommand, "MenuAzzera", -1, "Azzera conteggio         ")});
    // The caption is empty unless one is given.
    design.caption = caption;
    return design;
}

}  // namespace zorbatel::testing
