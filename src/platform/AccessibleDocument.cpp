/*
 * Gives a marked QTextBrowser an accessible interface that offers the document's plain text, with
 * its headings and links as children. mark() installs a factory and stores the role as a property;
 * when Qt later asks for the view's interface, the factory finds that property and makes a
 * DocumentInterface. The children are ItemInterface objects, collected by items() on first demand,
 * registered with QAccessible and remembered by id. They hold fixed positions in the text, so
 * forget() deletes them when the contents change and the next request collects them anew.
 */
#include "platform/AccessibleDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <vector>

namespace platform {

namespace {
const char* const roleProperty = "platformAccessibleDocumentRole";

class DocumentInterface;

// A text as it is read out: the characters that only steer line breaking (word joiners, zero-width
// spaces, soft hyphens) are dropped, and non-breaking hyphens and spaces read as plain ones.
QString spoken(QString text) {
    // The result can be shorter than the text in the document, so it serves as a name and not as a
    // base for positions: an item's start and length count the document's own characters.
    text.remove(QChar(0x2060));
    text.remove(QChar(0x200B));
    text.remove(QChar(0x00AD));
    text.replace(QChar(0x2011), QLatin1Char('-'));
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    return text;
}

// One heading or link of the text: no widget of its own, drawn by the view.
class ItemInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // start and length are document positions, as text blocks and fragments count them. They fit
    // the text until its next change, when DocumentInterface deletes the item.
    ItemInterface(QTextBrowser* view, QAccessible::Role role, QString text, QString href, int start,
                  int length)
        : view_(view), role_(role), text_(std::move(text)), href_(std::move(href)), start_(start),
          length_(length) {}

    // The QPointer turns null when the view is destroyed, which makes an item that outlives it
    // report itself as invalid.
    bool isValid() const override { return view_ != nullptr; }
    // No QObject stands behind an item, so Qt cannot look its interface up by object; items()
    // registers it by hand and keeps the id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return spoken(text_);
        if (t == QAccessible::Value && role_ == QAccessible::Link)
            return href_;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        if (role_ == QAccessible::Link) {
            s.focusable = true;
            s.linked = true;
        }
        // rect() is in global coordinates, so it is mapped back to the viewport to see whether any
        // part of the item is scrolled into view. An empty rectangle counts as offscreen too.
        const QRect where = rect();
        if (where.isEmpty() || !view_ ||
            !view_->viewport()->rect().intersects(
                QRect(view_->viewport()->mapFromGlobal(where.topLeft()), where.size())))
            s.offscreen = true;
        return s;
    }
    QRect rect() const override {
        if (!view_)
            return {};
        // The item's box is built from the caret rectangles at its first position and just behind
        // its last one. cursorRect() gives viewport coordinates that follow the scrolling, so the
        // result is worked out afresh at every call and mapped to the screen at the end.
        QTextCursor from(view_->document());
        from.setPosition(start_);
        QTextCursor to(from);
        to.setPosition(start_ + length_);
        const QRect a = view_->cursorRect(from);
        const QRect b = view_->cursorRect(to);
        QRect span = a.united(b);
        if (a.top() != b.top()) // over more lines: the whole width
            span = QRect(0, a.top(), view_->viewport()->width(), b.bottom() - a.top());
        return QRect(view_->viewport()->mapToGlobal(span.topLeft()), span.size());
    }
    // A heading gets no action interface, so clients find an action to press on links alone.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface && role_ == QAccessible::Link)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // Emits the browser's own signal, so the slots connected to it for a tapped link run here as
    // well. Other action names are ignored.
    void doAction(const QString& name) override {
        if (name == pressAction() && view_)
            Q_EMIT view_->anchorClicked(QUrl(href_));
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTextBrowser> view_;
    QAccessible::Role role_;
    QString text_;
    QString href_;
    int start_;
    int length_;
};

// The interface of the view itself. It keeps the widget's usual behaviour from QAccessibleWidget,
// adds the text interface, and replaces the widget's children with the items found in the text.
class DocumentInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    DocumentInterface(QTextBrowser* view, QAccessible::Role role) : QAccessibleWidget(view, role) {
        // The lambda uses this interface, yet the connection's context is the view, which can live
        // longer. The destructor therefore has to disconnect it.
        changed_ =
            QObject::connect(view->document(), &QTextDocument::contentsChanged, view, [this] { forget(); });
    }
    ~DocumentInterface() override {
        QObject::disconnect(changed_);
        forget();
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return plain();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }
    int childCount() const override { return static_cast<int>(items().size()); }
    QAccessibleInterface* child(int index) const override {
        // items() hands out a reference to the cached ids, building them first if needed. The
        // interface returned for an id lives until the next change of the text.
        const auto& ids = items();
        return index >= 0 && index < static_cast<int>(ids.size())
                   ? QAccessible::accessibleInterface(ids[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto& ids = items();
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (QAccessible::accessibleInterface(ids[i]) == child)
                return static_cast<int>(i);
        return -1;
    }
    // Takes global coordinates, as rect() does, and returns the first hit in reading order. A
    // heading is listed before the links inside it, so a point on such a link finds the heading.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text, read only: no selection, the caret at the start.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // end is exclusive: text(6, 11) of "Hello world" takes 5 characters from position 6, "world".
    QString text(int start, int end) const override { return plain().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(plain().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override {
        return around(offset, type, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override {
        // Finds where the unit at offset starts and asks for the unit that holds the character
        // before it. In "ab\ncd" with paragraphs, offset 4 lies in the unit starting at 3, so
        // position 2 is looked up and gives "ab\n", 0 to 3. A unit that starts at 0 has none
        // before it: empty text, both positions 0.
        int s = 0, e = 0;
        around(offset, type, &s, &e);
        return s > 0 ? around(s - 1, type, start, end) : (*start = *end = 0, QString());
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override {
        // The end of one unit is the start of the next. In "ab\ncd" with paragraphs, offset 0 ends
        // at 3, and the unit there is "cd", 3 to 5. From offset 4 the end is 5, the length of the
        // text, so the answer is empty with both positions at 5.
        int s = 0, e = 0;
        around(offset, type, &s, &e);
        return e < characterCount() ? around(e, type, start, end)
                                    : (*start = *end = characterCount(), QString());
    }

private:
    // The cast holds because the constructor accepts nothing but a QTextBrowser.
    QTextBrowser* view() const { return static_cast<QTextBrowser*>(widget()); }
    QString plain() const { return view()->document()->toPlainText(); }

    // Finds the unit of the given type that holds offset, sets its range with an exclusive end,
    // and returns its text. The three text...Offset methods are built on it.
    QString around(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const {
        const QString all = plain();
        // An offset outside the text is moved to its nearest edge. The end itself is allowed and
        // gives an empty character or word there.
        offset = std::clamp(offset, 0, static_cast<int>(all.size()));
        int s = 0, e = static_cast<int>(all.size());
        switch (type) {
        case QAccessible::CharBoundary:
            s = offset, e = std::min(offset + 1, static_cast<int>(all.size()));
            break;
        case QAccessible::WordBoundary:
        case QAccessible::SentenceBoundary: {
            QTextBoundaryFinder finder(type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                         : QTextBoundaryFinder::Sentence,
                                       all);
            finder.setPosition(offset);
            // On a boundary the unit starts right at offset, otherwise at the boundary before it.
            // For words in "one two", offset 5 gives start 4 and end 7, "two".
            // toPreviousBoundary() moves the finder, so it is put back before the search for the
            // end.
            s = finder.isAtBoundary() ? offset : static_cast<int>(finder.toPreviousBoundary());
            finder.setPosition(offset);
            e = static_cast<int>(finder.toNextBoundary());
            // The finder answers -1 when there is no further boundary, as at the end of the text;
            // the edge of the text stands in.
            if (s < 0)
                s = 0;
            if (e < 0)
                e = static_cast<int>(all.size());
            break;
        }
        case QAccessible::LineBoundary:
        case QAccessible::ParagraphBoundary: {
            // Lines are treated as paragraphs, split at newlines, and the newline belongs to the
            // unit it ends. The search goes back from the character before offset, so that an
            // offset on a newline still finds the paragraph which that newline closes.
            s = static_cast<int>(all.lastIndexOf(QLatin1Char('\n'), offset > 0 ? offset - 1 : 0)) + 1;
            // If the text begins with a newline, the search above finds it at 0 and would put the
            // start at 1, behind the offset.
            if (offset == 0)
                s = 0;
            const qsizetype nl = all.indexOf(QLatin1Char('\n'), offset);
            e = nl < 0 ? static_cast<int>(all.size()) : static_cast<int>(nl) + 1;
            break;
        }
        // Without a boundary type the range stays the whole text.
        case QAccessible::NoBoundary:
            break;
        }
        *start = s;
        *end = e;
        return all.mid(s, e - s);
    }

    // Headings and links in reading order, made when first asked for and again after a change.
    const std::vector<QAccessible::Id>& items() const {
        // A flag of its own, not a test for an empty list: a text without headings and links would
        // otherwise be scanned again at every call.
        if (built_)
            return ids_;
        built_ = true;
        struct Item {
            QAccessible::Role role;
            QString text;
            QString href;
            int start;
            int length;
        };
        // Collected first and registered afterwards, because a link may still grow while its later
        // pieces are being read.
        std::vector<Item> found;
        for (QTextBlock b = view()->document()->begin(); b.isValid(); b = b.next()) {
            // A block's length includes its separator, which is left out of the heading's range.
            // Headings of blanks alone are skipped.
            if (b.blockFormat().headingLevel() > 0 && !b.text().trimmed().isEmpty())
                found.push_back(
                    {QAccessible::Heading, b.text().trimmed(), QString(), b.position(), b.length() - 1});
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                const QString href = f.charFormat().isAnchor() ? f.charFormat().anchorHref() : QString();
                if (href.isEmpty())
                    continue;
                // A link drawn in several pieces (a change of look inside it) is one link.
                if (!found.empty() && found.back().role == QAccessible::Link && found.back().href == href &&
                    found.back().start + found.back().length == f.position()) {
                    // Pieces at 10 with length 3 and at 13 with length 2 become one link at 10
                    // with length 5. A link that runs on into the next block stays two items,
                    // since the separator between them breaks the sequence.
                    found.back().text += f.text();
                    found.back().length += f.length();
                } else {
                    found.push_back({QAccessible::Link, f.text(), href, f.position(), f.length()});
                }
            }
        }
        for (const Item& i : found)
            ids_.push_back(QAccessible::registerAccessibleInterface(
                new ItemInterface(view(), i.role, i.text, i.href, i.start, i.length)));
        return ids_;
    }
    // Deletes the registered interfaces as well as their ids; clearing the list alone would leave
    // them registered with QAccessible. Resetting the flag lets items() build again.
    void forget() {
        for (QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
        ids_.clear();
        built_ = false;
    }

    QMetaObject::Connection changed_;
    // Mutable because the const queries fill this cache.
    mutable std::vector<QAccessible::Id> ids_;
    mutable bool built_ = false;
};

QAccessibleInterface* factory(const QString&, QObject* object) {
    auto* view = qobject_cast<QTextBrowser*>(object);
    if (!view)
        return nullptr;
    // Tests whether the property exists, not its value, so that a role whose number is 0 would
    // count as marked too. For unmarked views nullptr leaves the choice to the other factories.
    const QVariant role = view->property(roleProperty);
    if (!role.isValid())
        return nullptr;
    return new DocumentInterface(view, static_cast<QAccessible::Role>(role.toInt()));
}
} // namespace

void AccessibleDocument::mark(QTextBrowser* view, QAccessible::Role role) {
    // The static initialiser runs once, so repeated marks do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    (void)installed;
    // The factory reads the role while making the interface; a role set after that does not reach
    // an interface that already exists.
    if (view)
        view->setProperty(roleProperty, static_cast<int>(role));
}

} // namespace platform
