#pragma once

#include <QString>
#include <QWidget>

class QStackedLayout;

// The floor of the progress page's rows: the same content built the plain way from stock Qt
// alone (item models in QTableViews, plain QSqlQuerys on the same file, a QPainter chart of
// the same points), with no cache of ours.
namespace stock {

// A window of the page's size that shows one page at a time, as the program's window does.
class Host : public QWidget {
public:
    // `serverOptions`, when given, reads the class server's tables (the same names) through
    // Qt's PostgreSQL driver instead of the file.
    explicit Host(const QString &historyFile, const QString &serverOptions = QString());
    ~Host() override;

    // A page of a title and a button, standing in for the menu.
    void showMenu();
    // The progress page of one pupil, or (0) of the class, built afresh.
    void showProgress(qint64 pupil);
    // The page on show turned to another pupil, or (0) to the class.
    void choose(qint64 pupil);
    QWidget *page() const { return page_; }

private:
    void replace(QWidget *page);

    QString connection_;
    QWidget *page_ = nullptr;
};

} // namespace stock
