#include "../ui/testejanelabanco.h"
#include "loads/carga.h"
#include "loads/frmcargacadastrar.h"
#include "loads/frmcargaconferir.h"
#include "loads/frmcargaregistrarentrega.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The three windows that pick a load with the load code field and its search.
enum class Janela { Cadastrar, Conferir, RegistrarEntrega };
// What the person does with the picker.
enum class Caso { Digitado, ZerosAEsquerda, EmBranco, LongoDemais, ColadoComLetras, Pesquisa, PesquisaPelaBarra };

} // namespace

Q_DECLARE_METATYPE(Janela)
Q_DECLARE_METATYPE(Caso)

// The load picker of the loading, checking and delivery windows, on the demo as ADMINISTRADOR:
// a code typed and left or chosen in "Pesquisar Cargas" opens the load, a code that is no whole
// number is refused in the window's own name. Load 1 (route 2, with load 7) is open for the
// loading and the checking, load 6 (route 1, with load 2) is in transit.
class TstFrmCargaSeletor : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:
    TfrmPadrao *vlJanela = nullptr;
    QLineEdit *vlCampo = nullptr;
    QPushButton *vlBotao = nullptr;
    // The code of the load the window has open; 0 for none.
    std::function<int()> vlAberta;

    template <class T, class... Argumentos> void abrirJanela(Argumentos &&...argumentos)
    {
        T *janela = vlPrincipal->Abrir<T>(std::forward<Argumentos>(argumentos)...);
        janela->ValidarAcesso();
        janela->parentWidget()->setGeometry(10, 10, 900, 560);
        vlJanela = janela;
        vlCampo = janela->edtCodigoCarga;
        vlBotao = janela->btnPesquisarCarga;
        vlAberta = [janela] { return janela->vgCarga ? janela->vgCarga->Codigo : 0; };
    }

    void abrir(Janela janela)
    {
        AbrirPrincipal(1, {1000, 700});
        switch (janela) {
        case Janela::Cadastrar: abrirJanela<TfrmCargaCadastrar>(); break;
        case Janela::Conferir: abrirJanela<TfrmCargaConferir>(TTipoOperacao::toConferencia); break;
        case Janela::RegistrarEntrega: abrirJanela<TfrmCargaRegistrarEntrega>(); break;
        }
        QTRY_VERIFY(vlJanela->isActiveWindow());
    }

private Q_SLOTS:
    void init() { PrepararBanco(); }
    void cleanup() { Liberar(); }

    void escolherCarga_data()
    {
        QTest::addColumn<Janela>("janela");
        QTest::addColumn<Caso>("caso");
        QTest::addColumn<int>("carga");
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("classe");
        const struct {
            const char *nome;
            Janela janela;
            int carga;
            const char *rota;
            const char *classe;
        } janelas[] = {{"cadastrar", Janela::Cadastrar, 1, "2", "TfrmCargaCadastrar"},
                       {"conferir", Janela::Conferir, 1, "2", "TfrmCargaConferir"},
                       {"registrar entrega", Janela::RegistrarEntrega, 6, "1", "TfrmCargaRegistrarEntrega"}};
        const QList<QPair<const char *, Caso>> casos{{"digitado", Caso::Digitado},
                                                     {"zeros à esquerda", Caso::ZerosAEsquerda},
                                                     {"em branco", Caso::EmBranco},
                                                     {"longo demais", Caso::LongoDemais},
                                                     {"colado com letras", Caso::ColadoComLetras},
                                                     {"pesquisa", Caso::Pesquisa},
                                                     {"pesquisa pela barra", Caso::PesquisaPelaBarra}};
        for (const auto &j : janelas) {
            for (const auto &[nome, caso] : casos)
                QTest::addRow("%s: %s", j.nome, nome) << j.janela << caso << j.carga << QString::fromLatin1(j.rota)
                                                       << QString::fromLatin1(j.classe);
        }
    }

    void escolherCarga()
    {
        QFETCH(Janela, janela);
        QFETCH(Caso, caso);
        QFETCH(int, carga);
        QFETCH(QString, rota);
        QFETCH(QString, classe);
        abrir(janela);
        const QString codigo = QString::number(carga);
        // The text the field is left with, when it is refused.
        QString recusado;
        switch (caso) {
        case Caso::Digitado: Digitar(vlCampo, codigo); break;
        case Caso::ZerosAEsquerda: Digitar(vlCampo, QStringLiteral("000") + codigo); break;
        case Caso::EmBranco: Digitar(vlCampo, QString()); break;
        case Caso::LongoDemais:
            // More digits than a load code has.
            recusado = QStringLiteral("99999999999");
            Digitar(vlCampo, recusado);
            break;
        case Caso::ColadoComLetras:
            // Only digits can be typed; a text copied elsewhere is pasted whole.
            recusado = codigo + QStringLiteral("A");
            QGuiApplication::clipboard()->setText(recusado);
            vlCampo->setFocus();
            // Ctrl+V as the desktop sends it, with its control character for text.
            QTest::sendKeyEvent(QTest::Click, vlCampo, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
            QCOMPARE(vlCampo->text(), recusado);
            QTest::keyClick(vlCampo, Qt::Key_Return);
            break;
        case Caso::Pesquisa:
            EscolherNaProximaPesquisa(QStringLiteral("Código da Rota"), rota, QStringLiteral("cdCarga"), carga);
            QTest::mouseClick(vlBotao, Qt::LeftButton);
            break;
        case Caso::PesquisaPelaBarra:
            EscolherNaProximaPesquisa(QStringLiteral("Código da Rota"), rota, QStringLiteral("cdCarga"), carga);
            clicar(aPesquisar);
            break;
        }

        if (!recusado.isEmpty()) {
            QTRY_COMPARE(mensagens(QStringLiteral("Erro")),
                         QStringList{QLatin1Char('[') + classe + QStringLiteral("] Código da Carga inválido!")});
            QCOMPARE(vlAberta(), 0);
            // Back in the field, its text selected for typing again.
            QTRY_VERIFY(vlCampo->hasFocus());
            QCOMPARE(vlCampo->selectedText(), recusado);
            return;
        }
        if (caso == Caso::EmBranco) {
            QTest::qWait(50);
            QCOMPARE(vlAberta(), 0);
            QVERIFY(vlCampo->isEnabled());
            QVERIFY(vlPrincipal->mensagens.mensagens.isEmpty());
            return;
        }
        QTRY_COMPARE(vlAberta(), carga);
        QVERIFY2(mensagens(QStringLiteral("Erro")).isEmpty(), qPrintable(mensagens(QStringLiteral("Erro")).join('\n')));
        // The load's own code, and the picker idle while the load is open.
        QCOMPARE(vlCampo->text(), codigo);
        QVERIFY(!vlCampo->isEnabled() && !vlBotao->isEnabled());
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmCargaSeletor)
#include "tst_frmcargaseletor.moc"
