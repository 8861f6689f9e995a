#include "NoticeView.h"

namespace zorbatel {

NoticeView::NoticeView(QWidget *client) : QWidget(client)
{
    setObjectName(QStringLiteral("notice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // One pixel in the corner, painting nothing: a widget of no size is not
    // shown to assistive tools.
    setGeometry(0, 0, 1, 1);
    hide();
}

void NoticeView::say(const QString &sentence)
{
    hide();
    if (sentence.isEmpty())
        return;
    setAccessibleName(sentence);
    show();
}

}  // namespace zorbatel
