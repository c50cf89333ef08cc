#pragma once

#include <QScrollArea>

class QLabel;
class QMdiArea;

// The strip of child-window thumbnails along the bottom of the main window (development runs):
// Mostrar minimises every child window and shows a snapshot of each; a click on a snapshot
// brings its window back and closes the strip, which restores the others too.
class TMiniaturasJanelas : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr int LarguraMiniatura = 130;
    static constexpr int AlturaMiniatura = 110;

    TMiniaturasJanelas(QMdiArea *area, QWidget *parent);

    QWidget *FlowPanel1;

    // One thumbnail "Img00", "Img01"... per child window in creation order, its caption as hint.
    void Mostrar();
    // Every child window back to its normal size; the thumbnails removed and the strip hidden.
    void FecharMiniaturas();
    // Shows the first child window whose caption is pTitulo, then closes the strip.
    void MiniaturaClick(const QString &pTitulo);
    QList<QLabel *> Miniaturas() const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QMdiArea *vlArea;
};
