#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QWidget;

namespace zorbatel {

// An entry of a window's menu bar or of a menu, as assistive tools see it:
// what Qt's own entry tells them, except that the name is the caption
// without the blanks that pad some designed captions ("Informazioni
// "), which a screen reader would read out or a braille line show.
class AccessibleMenuEntry : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleMenuEntry(QAction *action, QWidget *owner);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QAction> action_;
    QPointer<QWidget> owner_;  // the menu bar or menu the entry is in
};

}  // namespace zorbatel
