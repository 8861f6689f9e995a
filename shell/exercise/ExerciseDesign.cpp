#include "ExerciseDesign.h"

namespace zorbatel {

std::vector<ControlSpec> exerciseMenuCommands()
{
    auto command = [](const char *name, const char *caption) {
        return ControlSpec{.kind = ControlKind::MenuCommand, .name = QLatin1String(name), .caption = QLatin1String(caption)};
    };
    return {command("MenuAzzera", "Azzera conteggio         "), command("MenuInformazioni", "Informazioni         "),
            command("mnuEsci", "Esci")};
}

std::vector<ControlSpec> slotBoxes(const ExerciseSpec &spec, const QString &parent)
{
    std::vector<ControlSpec> boxes;
    for (const SlotPlace &slot : spec.slotTable)
        boxes.push_back({.kind = ControlKind::PictureBox,
                         .name = QStringLiteral("PictureDentro"),
                         .index = slot.number,
                         .place = {slot.left, slot.top, slot.width, slot.height},
                         .picture = QString::fromUtf8(slot.item.data(), static_cast<qsizetype>(slot.item.size())),
                         .visible = false,
                         .background = Background::Window,
                         .parent = parent});
    return boxes;
}

ControlSpec drawingImage(const ExerciseSpec &spec, const QString &name)
{
    return {.kind = ControlKind::Image,
            .name = name,
            .place = spec.drawingPlace,
            .picture = QString::fromUtf8(spec.drawing.data(), static_cast<qsizetype>(spec.drawing.size()))};
}

FormDesign exerciseFrame(int number, int width, int height)
{
    return {.name = QStringLiteral("FormZorbatel%1").arg(number),
            .width = width,
            .height = height,
            .background = QColor(0, 255, 0),
            .icon = QStringLiteral("smiling_face")};
}

FontSpec arialBold(double points) { return FontSpec{QStringLiteral("Arial"), points, true}; }

}  // namespace zorbatel
