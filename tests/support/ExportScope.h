#pragma once

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

class QPrintDialog;

namespace pelmora {
class AppServices;
}

namespace pelmora::test {

// For its lifetime, the services save results into a documents folder of its own and the
// desktop's PDF viewer is a catcher, so tests read what was saved and nothing opens.
class ExportScope : public QObject {
    Q_OBJECT
public:
    explicit ExportScope(AppServices& services);
    ~ExportScope() override;

    QString documents() const;
    // The saved files' names, sorted.
    QStringList saved() const;
    // The text of a saved file (pdftotext), whitespace runs made single blanks.
    QString savedText(const QString& fileName) const;
    // Prints through an open print dialog into a PDF file and returns its text as savedText does;
    // with no printer installed, the dialog prints to the file named in its "filename" field.
    QString printThrough(QPrintDialog* dialog);
    // Copies a saved file into a folder outside the scope (build/exports), for people to look at.
    void keepCopy(const QString& fileName, const QString& folder) const;

    QList<QUrl> viewed;

public Q_SLOTS:
    void view(const QUrl& url);

private:
    AppServices& services_;
    QTemporaryDir dir_;
};

} // namespace pelmora::test
