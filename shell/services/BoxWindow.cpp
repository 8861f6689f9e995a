#include "BoxWindow.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>

namespace zorbatel {

namespace {

constexpr int EdgeWidth = 1;

// The title band across the top and the edge around the box, both kept to
// the box's size.
class BoxFrame : public QObject {
public:
    explicit BoxFrame(QMessageBox &box)
        : QObject(&box), title_(new QLabel(box.windowTitle(), &box)), edge_(new QFrame(&box))
    {
        title_->setObjectName(QStringLiteral("boxTitle"));
        title_->setTextFormat(Qt::PlainText);
        title_->setAlignment(Qt::AlignCenter);
        QFont bold = title_->font();
        bold.setBold(true);
        title_->setFont(bold);
        title_->setForegroundRole(QPalette::HighlightedText);
        title_->setBackgroundRole(QPalette::Highlight);
        title_->setAutoFillBackground(true);
        titleHeight_ = title_->sizeHint().height() + 2 * title_->fontMetrics().descent();

        edge_->setObjectName(QStringLiteral("boxEdge"));
        edge_->setFrameShape(QFrame::Box);
        edge_->setLineWidth(EdgeWidth);
        edge_->setAttribute(Qt::WA_TransparentForMouseEvents);
        edge_->lower();

        box.setContentsMargins(EdgeWidth, titleHeight_, EdgeWidth, EdgeWidth);
        place(box.size());
        box.installEventFilter(this);
    }

    // The width the title needs, with room on both sides.
    int titleWidth() const
    {
        return title_->fontMetrics().horizontalAdvance(title_->text()) + 4 * title_->fontMetrics().height();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            place(static_cast<QWidget *>(watched)->size());
        return false;
    }

private:
    void place(const QSize &box)
    {
        title_->setGeometry(0, 0, box.width(), titleHeight_);
        edge_->setGeometry(0, 0, box.width(), box.height());
    }

    QLabel *title_;
    QFrame *edge_;
    int titleHeight_ = 0;
};

}  // namespace

void fitBoxToDesktop(QMessageBox &box)
{
    box.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    const auto *frame = new BoxFrame(box);
    // The box sizes itself from its layout: a row with nothing but width
    // keeps the whole title in view.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(frame->titleWidth(), 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, grid->columnCount());
}

}  // namespace zorbatel
