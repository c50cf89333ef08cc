#include "data/dmprincipal.h"
#include "loads/carga.h"
#include "log/errovexo.h"
#include "testejanelabanco.h"
#include "ui/frmpadrao.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <stdexcept>

Q_DECLARE_METATYPE(std::function<void()>)

namespace {

// How the failing handler is reached: through the window's own boundary (Conectar), through the
// application's last net (a plain connect, the error caught in notify) or from the toolbar
// (Salvar, through TfrmPadrao::Proteger).
enum class Caminho { Conectar, Notify, Barra };

} // namespace

Q_DECLARE_METATYPE(Caminho)

// A window whose two buttons and whose Salvar run the same handler, which raises what the test
// gives it.
class TfrmErros : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmErros(const TContextoJanela &contexto) : TfrmPadrao(contexto)
    {
        setWindowTitle(QStringLiteral("Erros"));
        btnProtegido = new QPushButton(QStringLiteral("Protegido"), this);
        btnDireto = new QPushButton(QStringLiteral("Direto"), this);
        auto *botoes = new QHBoxLayout(this);
        botoes->addWidget(btnProtegido);
        botoes->addWidget(btnDireto);
        Conectar(btnProtegido, &QPushButton::clicked, [this] { falha(); });
        // Outside the window's boundary: what it raises reaches the application's notify().
        connect(btnDireto, &QPushButton::clicked, this, [this] { falha(); });
    }

    using TfrmPadrao::GerarErro;

    QPushButton *btnProtegido;
    QPushButton *btnDireto;
    std::function<void()> falha = [] {};

protected:
    void inicializar() override
    {
        TfrmPadrao::inicializar();
        HabilitarCampos();
        DefinirAtalhos({aSalvar, aCancelar});
    }
    void SalvarRegistro() override { falha(); }
};

// Every error a window shows reaches the day's log exactly once: the ones raised through
// GerarErro or refused by the database are logged where they arise; every other (a plain
// ErroVexo, a library's std::exception) is logged by the boundary that catches it, at error
// level under the window's name.
class TstLimiteErros : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:
    TfrmErros *vlJanela = nullptr;

private Q_SLOTS:
    void init()
    {
        PrepararBanco();
        AbrirPrincipal(1, {700, 400});
        vlJanela = vlPrincipal->Abrir<TfrmErros>();
        QTRY_VERIFY(vlJanela->isActiveWindow());
    }

    void cleanup() { Liberar(); }

    void registradoUmaVez_data()
    {
        QTest::addColumn<Caminho>("caminho");
        QTest::addColumn<std::function<void()>>("falha");
        // What the box shows; the log's line holds it too.
        QTest::addColumn<QString>("mostrado");
        // The one error line of the log that holds the text (the data layer's, for a refusal of
        // the database, which words it its own way).
        QTest::addColumn<QString>("registrado");

        const QString simples = QStringLiteral("Coluna \"Peso\" não encontrada.");
        const auto erroSimples = [simples] { throw ErroVexo(simples); };
        const QString daClasse = QStringLiteral("[TRelatorio] Projeto de relatório inválido.");
        const auto erroDaClasse = [] {
            throw ErroVexo::DaClasse(QStringLiteral("TRelatorio"), QStringLiteral("Projeto de relatório inválido."));
        };
        const QString biblioteca = QStringLiteral("falha ao gravar o PDF");
        const auto erroBiblioteca = [] { throw std::runtime_error("falha ao gravar o PDF"); };
        const QString gerado = QStringLiteral("[TfrmErros] Informe o nome!");
        const QString tabela = QStringLiteral("tbnaoexiste");
        const auto recusaDoBanco = [tabela] { dmPrincipal->ExecutarTexto(QStringLiteral("SELECT * FROM ") + tabela); };
        // A business object's refusal, logged with its class and shown without it.
        const QString cargaAusente = QStringLiteral("Código da Carga não encontrado!");
        const auto recusaDoObjeto = [] { TCarga::PegarCarga(999); };

        const QList<QPair<const char *, Caminho>> caminhos{
            {"conectar", Caminho::Conectar}, {"notify", Caminho::Notify}, {"barra", Caminho::Barra}};
        for (const auto &[nome, caminho] : caminhos) {
            QTest::addRow("%s: ErroVexo sem GerarErro", nome)
                << caminho << std::function<void()>(erroSimples) << simples << QStringLiteral("[ERROR] [TfrmErros] ") + simples;
            QTest::addRow("%s: ErroVexo de uma classe", nome)
                << caminho << std::function<void()>(erroDaClasse) << daClasse << QStringLiteral("[ERROR] [TfrmErros] ") + daClasse;
            QTest::addRow("%s: std::exception", nome)
                << caminho << std::function<void()>(erroBiblioteca) << biblioteca
                << QStringLiteral("[ERROR] [TfrmErros] ") + biblioteca;
            QTest::addRow("%s: GerarErro", nome)
                << caminho << std::function<void()>([this] { vlJanela->GerarErro(QStringLiteral("Informe o nome!")); })
                << gerado << QStringLiteral("[ERROR] ") + gerado;
            QTest::addRow("%s: recusa do banco", nome)
                << caminho << std::function<void()>(recusaDoBanco) << tabela << QStringLiteral("[ERROR] Falha no comando");
            QTest::addRow("%s: recusa de um objeto", nome)
                << caminho << std::function<void()>(recusaDoObjeto) << cargaAusente
                << QStringLiteral("[ERROR] [TCarga] ") + cargaAusente;
        }
    }

    void registradoUmaVez()
    {
        QFETCH(Caminho, caminho);
        QFETCH(std::function<void()>, falha);
        QFETCH(QString, mostrado);
        QFETCH(QString, registrado);
        vlJanela->falha = falha;
        switch (caminho) {
        case Caminho::Conectar:
            QTest::mouseClick(vlJanela->btnProtegido, Qt::LeftButton);
            break;
        case Caminho::Notify:
            QTest::mouseClick(vlJanela->btnDireto, Qt::LeftButton);
            break;
        case Caminho::Barra:
            clicar(aSalvar);
            break;
        }
        const QStringList erros = mensagens(QStringLiteral("Erro"));
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros.first().contains(mostrado), qPrintable(erros.first()));
        // Each line: "[<time> - <thread>] [ERROR] " and the text.
        const QStringList linhas = vlBanco->LinhasLog().filter(mostrado).filter(QStringLiteral("] [ERROR] "));
        QCOMPARE(linhas.size(), 1);
        QVERIFY2(linhas.first().contains(QStringLiteral("] ") + registrado), qPrintable(linhas.first()));
        // The window goes on.
        QVERIFY(vlJanela->isVisible() && vlJanela->vgHabilitado);
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstLimiteErros)
#include "tst_limiteerros.moc"
