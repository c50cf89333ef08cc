#pragma once

// What a person cannot read whole in a window: every text the window shows (captions, fields,
// buttons, tab and group titles, the titles and cells of its grids, its frame's title) compared
// with the room it is given on the screen, that is inside the window and inside every widget
// around it. A grid's column scrolled out of sight counts as cut, and so does a grid that has to
// be scrolled sideways.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionTitleBar>
#include <QTabBar>
#include <QTableView>

namespace textoscortados {

// The part of the widget a person sees: its rectangle cut by each widget around it up to the
// top-level window (the work area of the main window too), in the widget's own coordinates.
inline QRect ParteVisivel(const QWidget *widget)
{
    QRect visivel = widget->rect();
    QPoint origem;
    for (const QWidget *w = widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        origem += w->pos();
        visivel &= w->parentWidget()->rect().translated(-origem);
    }
    return visivel;
}

inline QString Nome(const QWidget *widget)
{
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()),
                                      widget->objectName().isEmpty() ? QStringLiteral("(sem nome)") : widget->objectName());
}

// The title the frame's style draws: in bold, in the title bar's label less 14 pixels, cut with
// "…" where it does not fit.
inline bool TituloInteiro(const QMdiSubWindow *moldura)
{
    QStyleOptionTitleBar opcao;
    opcao.initFrom(moldura);
    opcao.subControls = QStyle::SC_All;
    opcao.titleBarFlags = moldura->windowFlags();
    opcao.titleBarState = moldura->windowState();
    opcao.text = moldura->windowTitle();
    QStyle *estilo = moldura->style();
    opcao.rect = QRect(0, 0, moldura->width(), estilo->pixelMetric(QStyle::PM_TitleBarHeight, &opcao, moldura));
    const QRect rotulo = estilo->subControlRect(QStyle::CC_TitleBar, &opcao, QStyle::SC_TitleBarLabel, moldura);
    QFont fonte = QApplication::font("QMdiSubWindowTitleBar");
    fonte.setBold(true);
    const QString titulo = moldura->windowTitle();
    return QFontMetrics(fonte).elidedText(titulo, Qt::ElideRight, rotulo.width() - 14) == titulo;
}

inline void VerificarGrade(const QTableView *grade, QStringList &cortados)
{
    const QHeaderView *titulos = grade->horizontalHeader();
    const int largura = grade->viewport()->width();
    const int visivel = ParteVisivel(grade->viewport()).width();
    if (grade->horizontalScrollBar()->isVisible())
        cortados << Nome(grade) + QStringLiteral(": rolagem lateral");
    for (int coluna = 0; coluna < titulos->count(); ++coluna) {
        if (titulos->isSectionHidden(coluna))
            continue;
        const QString titulo = grade->model()->headerData(coluna, Qt::Horizontal).toString();
        const int tamanho = titulos->sectionSize(coluna);
        const int fim = titulos->sectionViewportPosition(coluna) + tamanho;
        if (fim > qMin(largura, visivel) + 1)
            cortados << Nome(grade) + QStringLiteral(": coluna \"%1\" fora da vista").arg(titulo);
        if (titulos->sectionSizeHint(coluna) > tamanho)
            cortados << Nome(grade) + QStringLiteral(": título \"%1\"").arg(titulo);
        // The cells in sight, measured as the grid's own delegate measures them.
        const int primeira = qMax(grade->rowAt(0), 0);
        const int ultima = grade->rowAt(grade->viewport()->height() - 1) < 0 ? grade->model()->rowCount() - 1
                                                                            : grade->rowAt(grade->viewport()->height() - 1);
        for (int linha = primeira; linha <= ultima; ++linha) {
            const QModelIndex indice = grade->model()->index(linha, coluna);
            QStyleOptionViewItem opcao;
            opcao.initFrom(grade);
            opcao.font = grade->font();
            opcao.fontMetrics = QFontMetrics(opcao.font);
            opcao.widget = grade;
            const int precisa = grade->itemDelegateForIndex(indice)->sizeHint(opcao, indice).width();
            if (precisa > tamanho)
                cortados << Nome(grade) + QStringLiteral(": \"%1\" na coluna \"%2\"").arg(indice.data().toString(), titulo);
        }
    }
}

inline QStringList TextosCortados(QWidget *janela)
{
    QStringList cortados;
    if (auto *moldura = qobject_cast<QMdiSubWindow *>(janela->parentWidget()); moldura && !TituloInteiro(moldura))
        cortados << QStringLiteral("título da janela \"%1\"").arg(moldura->windowTitle());
    const QList<QWidget *> filhos = janela->findChildren<QWidget *>();
    for (QWidget *w : filhos) {
        if (!w->isVisibleTo(janela) || w->width() <= 0)
            continue;
        const int visivel = ParteVisivel(w).width();
        if (auto *grade = qobject_cast<QTableView *>(w)) {
            VerificarGrade(grade, cortados);
        } else if (auto *rotulo = qobject_cast<QLabel *>(w)) {
            if (rotulo->text().isEmpty() || rotulo->parentWidget()->inherits("QAbstractSpinBox"))
                continue;
            const bool cabe = rotulo->wordWrap() ? rotulo->heightForWidth(qMin(rotulo->width(), visivel)) <= rotulo->height()
                                                 : rotulo->sizeHint().width() <= visivel;
            if (!cabe)
                cortados << Nome(rotulo) + QStringLiteral(": \"%1\"").arg(rotulo->text());
        } else if (auto *campo = qobject_cast<QLineEdit *>(w)) {
            // The text area: the field less its frame and the field's own margins of 2 pixels.
            const int moldura = campo->hasFrame() ? campo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, campo) : 0;
            const int area = qMin(campo->width(), visivel) - 2 * moldura - 4;
            if (campo->fontMetrics().horizontalAdvance(campo->displayText()) > area)
                cortados << Nome(campo) + QStringLiteral(": \"%1\"").arg(campo->displayText());
        } else if (auto *lista = qobject_cast<QComboBox *>(w)) {
            QStyleOptionComboBox opcao;
            opcao.initFrom(lista);
            opcao.rect = QRect(0, 0, qMin(lista->width(), visivel), lista->height());
            const QRect texto = lista->style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, lista);
            if (lista->fontMetrics().horizontalAdvance(lista->currentText()) > texto.width() - 4)
                cortados << Nome(lista) + QStringLiteral(": \"%1\"").arg(lista->currentText());
        } else if (auto *botao = qobject_cast<QPushButton *>(w)) {
            // Its text and picture between the button's margins (its size hint asks for a
            // minimum width besides).
            const QString texto = QString(botao->text()).remove(QLatin1Char('&'));
            const int imagem = botao->icon().isNull() ? 0 : botao->iconSize().width() + 4;
            const int margens = botao->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, botao)
                                + 2 * botao->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, botao);
            if (!texto.isEmpty() && botao->fontMetrics().horizontalAdvance(texto) + imagem + margens > qMin(botao->width(), visivel))
                cortados << Nome(botao) + QStringLiteral(": \"%1\"").arg(botao->text());
        } else if (auto *botao = qobject_cast<QAbstractButton *>(w)) {
            if (!botao->text().isEmpty() && botao->sizeHint().width() > qMin(botao->width(), visivel))
                cortados << Nome(botao) + QStringLiteral(": \"%1\"").arg(botao->text());
        } else if (auto *grupo = qobject_cast<QGroupBox *>(w)) {
            if (grupo->minimumSizeHint().width() > visivel)
                cortados << Nome(grupo) + QStringLiteral(": \"%1\"").arg(grupo->title());
        } else if (auto *abas = qobject_cast<QTabBar *>(w)) {
            for (int aba = 0; aba < abas->count(); ++aba) {
                if (abas->tabRect(aba).right() > visivel)
                    cortados << Nome(abas) + QStringLiteral(": aba \"%1\"").arg(abas->tabText(aba));
            }
        }
    }
    return cortados;
}

} // namespace textoscortados
