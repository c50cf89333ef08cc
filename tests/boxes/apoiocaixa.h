#pragma once

#include "data/dmprincipal.h"

#include <QApplication>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// What the box window tests share: quick reads and writes of the box table, and a person who
// presses "Cancelar" in a progress dialog.
namespace apoiocaixa {

inline qint64 escalar(const QString &sql, const QVariantList &valores = {})
{
    return dmPrincipal->ExecuteScalar(sql, -1, valores).toLongLong();
}

inline qint64 statusDaCaixa(qint64 codigo)
{
    return escalar(QStringLiteral("SELECT cdCaixaStatus FROM tbCaixa WHERE cdCaixa = :pCd"), {codigo});
}

inline qint64 motivoDaCaixa(qint64 codigo)
{
    return escalar(QStringLiteral("SELECT COALESCE(cdCaixaMotivoRetirada, 0) FROM tbCaixa WHERE cdCaixa = :pCd"), {codigo});
}

inline qint64 caixasEntre(qint64 inicial, qint64 final)
{
    return escalar(QStringLiteral("SELECT COUNT(*) FROM tbCaixa WHERE cdCaixa BETWEEN :pIni AND :pFim"), {inicial, final});
}

// A person watching the progress dialog who presses its "Cancelar" once the bar has reached
// `apos` items, or runs `acao` instead when one is given. Lives until the test drops it.
class CancelarNoMeio : public QObject
{
public:
    explicit CancelarNoMeio(int apos, std::function<void(QProgressDialog *)> acao = {})
        : vlApos(apos), vlAcao(std::move(acao))
    {
        vlTimer.setInterval(0);
        QObject::connect(&vlTimer, &QTimer::timeout, this, [this] {
            auto *dialogo = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
            if (!dialogo)
                return;
            vlVisto = true;
            auto *barra = dialogo->findChild<QProgressBar *>();
            if (!barra || barra->value() < vlApos)
                return;
            vlTimer.stop();
            vlTextoAoCancelar = dialogo->labelText();
            if (vlAcao) {
                vlAcao(dialogo);
                return;
            }
            auto *botao = dialogo->findChild<QPushButton *>();
            QTest::mouseClick(botao, Qt::LeftButton);
        });
        vlTimer.start();
    }

    bool Visto() const { return vlVisto; }
    QString TextoAoCancelar() const { return vlTextoAoCancelar; }

private:
    QTimer vlTimer;
    int vlApos;
    std::function<void(QProgressDialog *)> vlAcao;
    bool vlVisto = false;
    QString vlTextoAoCancelar;
};

} // namespace apoiocaixa
