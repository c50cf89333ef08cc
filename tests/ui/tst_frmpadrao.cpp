/*
 * Drives TfrmPadrao, the base of the working windows, through small windows derived from it,
 * opened inside a test main window on a test database of the type given to the constructor. init
 * opens a fresh main window logged in as user 3 for every case, and cleanup destroys it. The cases
 * press keys and click the toolbar, then read the recorded messages, the enabled toolbar buttons,
 * the log lines and the audit rows. They cover opening, saving and deleting with the audit row,
 * cancelling, Enter moving between controls, access and permission checks, errors raised in
 * handlers and in painting, and the wait window.
 */
#include "access/historico.h"
#include "data/dmprincipal.h"
#include "janelasteste.h"
#include "log/errovexo.h"
#include "ui/frmaguarde.h"
#include "ui/frmpadrao.h"
#include "ui/gradelista.h"
#include "ui/servicomensagemjanelaqt.h"
#include "util/versao.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

// A small record window of the house, as the working windows derive from TfrmPadrao: a code
// selects the record, name and remark are entered; saving and deleting write the audit row
// (function 25) through THistorico; a guarded operation asks for function 34; a long
// operation runs under the wait window.
class TfrmTeste : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmTeste(const TContextoJanela &contexto) : TfrmPadrao(contexto)
    {
        setWindowTitle(QStringLiteral("Cadastro de Teste"));
        // Function 25 is the code the audit rows are written under and the one ValidarAcesso
        // checks; historico queries rows by it.
        vgCodigoFuncao = 25;
        edtCodigo = new QLineEdit(this);
        edtNome = new QLineEdit(this);
        edtObservacao = new QLineEdit(this);
        // Like the picture buttons of the windows, they act on a click and never take the focus.
        btnCancelarSaida = new QPushButton(QStringLiteral("Cancelar Saída"), this);
        btnProcessar = new QPushButton(QStringLiteral("Processar"), this);
        for (QPushButton *botao : {btnCancelarSaida, btnProcessar})
            botao->setFocusPolicy(Qt::NoFocus);
        lblSituacao = new QLabel(this);

        auto *campos = new QFormLayout(this);
        campos->addRow(QStringLiteral("Código"), edtCodigo);
        campos->addRow(QStringLiteral("Nome"), edtNome);
        campos->addRow(QStringLiteral("Observação"), edtObservacao);
        auto *botoes = new QHBoxLayout;
        botoes->addWidget(btnCancelarSaida);
        botoes->addWidget(btnProcessar);
        botoes->addStretch(1);
        campos->addRow(botoes);
        campos->addRow(lblSituacao);

        connect(btnCancelarSaida, &QPushButton::clicked, this, [this] {
            // ValidarPermissao gives the code of the user who performs function 34, the current
            // one or an authoriser; when nobody authorises, the label is never set, as
            // validarPermissao checks.
            const int autorizadoPor = ValidarPermissao(34);
            lblSituacao->setText(QStringLiteral("Saída cancelada por %1").arg(autorizadoPor));
        });
        connect(btnProcessar, &QPushButton::clicked, this, [this] {
            // TAguarde shows the wait window for its lifetime, so the window goes away and the
            // other windows come back even when operacao throws.
            TAguarde aguarde(*this);
            operacao();
        });
    }

    using TfrmPadrao::LerParametro;

    QLineEdit *edtCodigo;
    QLineEdit *edtNome;
    QLineEdit *edtObservacao;
    QPushButton *btnCancelarSaida;
    QPushButton *btnProcessar;
    QLabel *lblSituacao;
    // A case replaces this with the work to run under the wait window; the default does nothing.
    std::function<void()> operacao = [] {};

protected:
    void DesabilitarCampos() override
    {
        TfrmPadrao::DesabilitarCampos();
        edtNome->setEnabled(false);
        edtObservacao->setEnabled(false);
        // Browsing offers only Novo and Cancelar; HabilitarCampos switches the toolbar to Salvar,
        // Cancelar and Excluir.
        DefinirAtalhos({aNovo, aCancelar});
    }
    void HabilitarCampos() override
    {
        TfrmPadrao::HabilitarCampos();
        edtNome->setEnabled(true);
        edtObservacao->setEnabled(true);
        DefinirAtalhos({aSalvar, aCancelar, aExcluir});
    }
    void Limpar() override
    {
        edtCodigo->clear();
        edtNome->clear();
        edtObservacao->clear();
        LiberarObjetos();
    }
    // Save and delete differ only in the prefix of the audit remark, e.g. "Salvo: Caixa azul".
    void SalvarRegistro() override { gravarHistorico(QStringLiteral("Salvo: ")); }
    void ExcluirRegistro() override { gravarHistorico(QStringLiteral("Excluído: ")); }

public:
    void Novo() override
    {
        // After the base's Novo, the fields are enabled and the focus goes to the code, where
        // novoRegistro types.
        TfrmPadrao::Novo();
        HabilitarCampos();
        edtCodigo->setFocus();
    }

private:
    void gravarHistorico(const QString &acao)
    {
        // A blank name raises before any audit field is set, so nothing is written; the window
        // keeps editing, as erroNumSlotEMostradoEAJanelaSegue checks.
        if (edtNome->text().trimmed().isEmpty())
            GerarErro(QStringLiteral("Informe o nome!"));
        // The code becomes the audit row's record key, which historico reads back; text that is
        // not a number gives 0.
        vgHistorico->CodigoRegistro = edtCodigo->text().toLongLong();
        vgHistorico->Observacao = acao + edtNome->text();
        vgHistorico->Salvar();
    }
};

// A window with buttons that take the focus: "Consultar" between two fields, and "Confirmar",
// the default button while the last field has the focus.
class TfrmComBotoes : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmComBotoes(const TContextoJanela &contexto) : TfrmPadrao(contexto)
    {
        setWindowTitle(QStringLiteral("Com Botões"));
        edtCodigo = new QLineEdit(this);
        btnConsultar = new QPushButton(QStringLiteral("Consultar"), this);
        edtNome = new QLineEdit(this);
        btnConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
        auto *campos = new QFormLayout(this);
        campos->addRow(QStringLiteral("Código"), edtCodigo);
        campos->addRow(btnConsultar);
        campos->addRow(QStringLiteral("Nome"), edtNome);
        campos->addRow(btnConfirmar);
        connect(btnConsultar, &QPushButton::clicked, this, [this] { ++consultas; });
        connect(btnConfirmar, &QPushButton::clicked, this, [this] { ++confirmacoes; });
        // btnConfirmar is the default button only while edtNome has the focus; enterEmBotao checks
        // both states.
        DefinirBotaoPadrao(edtNome, btnConfirmar);
    }

    QLineEdit *edtCodigo;
    QPushButton *btnConsultar;
    QLineEdit *edtNome;
    QPushButton *btnConfirmar;
    int consultas = 0;
    int confirmacoes = 0;
};

// A window whose handlers refuse some choices: a drop-down and a list, each connected through
// the window's error boundary.
class TfrmComListas : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmComListas(const TContextoJanela &contexto) : TfrmPadrao(contexto)
    {
        setWindowTitle(QStringLiteral("Com Listas"));
        cbbOpcao = new QComboBox(this);
        cbbOpcao->addItems({QStringLiteral("Aceita"), QStringLiteral("Recusada"), QStringLiteral("Outra")});
        lstItens = new QListWidget(this);
        lstItens->addItems({QStringLiteral("Item 1"), QStringLiteral("Item recusado"), QStringLiteral("Item 3")});
        edtNome = new QLineEdit(this);
        auto *campos = new QFormLayout(this);
        campos->addRow(QStringLiteral("Opção"), cbbOpcao);
        campos->addRow(QStringLiteral("Itens"), lstItens);
        campos->addRow(QStringLiteral("Nome"), edtNome);
        // Conectar routes the handler through the window's error boundary: a GerarErro inside
        // shows the error box and the choice is not recorded.
        Conectar(cbbOpcao, &QComboBox::currentTextChanged, &TfrmComListas::opcaoEscolhida);
        Conectar(lstItens, &QListWidget::currentTextChanged, [this](const QString &texto) {
            if (texto.contains(QStringLiteral("recusado")))
                GerarErro(QStringLiteral("Item recusado!"));
            // Reached only when no error was raised, so a refused item never enters itens.
            itens << texto;
        });
    }

    QComboBox *cbbOpcao;
    QListWidget *lstItens;
    QLineEdit *edtNome;
    QStringList opcoes;
    QStringList itens;

private:
    void opcaoEscolhida(const QString &texto)
    {
        if (texto == QLatin1String("Recusada"))
            GerarErro(QStringLiteral("Opção recusada!"));
        opcoes << texto;
    }
};

// A window that offers no toolbar action.
class TfrmSemAtalhos : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmSemAtalhos(const TContextoJanela &contexto) : TfrmPadrao(contexto)
    {
        setWindowTitle(QStringLiteral("Sem Atalhos"));
        new QLineEdit(this);
    }

protected:
    void inicializar() override
    {
        TfrmPadrao::inicializar();
        // An empty list leaves every toolbar action disabled while this window is the active one.
        DefinirAtalhos({});
    }
};

// A window that refuses to open in its own creation, as the windows switched off by a system
// parameter do.
class TfrmRecusada : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRecusada(const TContextoJanela &contexto) : TfrmPadrao(contexto) {}

protected:
    void inicializar() override
    {
        TfrmPadrao::inicializar();
        // Raising here, during creation, is what fabricaLiberaAJanelaRecusadaNaCriacao expects the
        // factory to free.
        if (LerParametro(QStringLiteral("expTipoConferencia")) == QLatin1String("0"))
            GerarErro(QStringLiteral("Conferência por volume desativada!"));
    }
};

// A window with a list grid whose colour rule refuses a row, as a rule that reads a column the
// rows lack would.
class TfrmComGrade : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmComGrade(const TContextoJanela &contexto) : TfrmPadrao(contexto)
    {
        setWindowTitle(QStringLiteral("Com Grade"));
        grdItens = new TGradeLista(this);
        grdItens->DefinirChave(QStringLiteral("cdItem"));
        auto *layout = new QHBoxLayout(this);
        layout->addWidget(grdItens);
        // The rule is called while rows are painted: item 2 raises and the others are yellow. The
        // error must reach the window's error box once, not once per repaint.
        grdItens->DefinirCorLinha([this](const RowSet &linhas, int linha) -> QColor {
            if (linhas.Inteiro(linha, QStringLiteral("cdItem")) == 2)
                GerarErro(QStringLiteral("Cor recusada!"));
            return QColor(Qt::yellow);
        });
        RowSet itens;
        itens.AdicionarColuna({QStringLiteral("cdItem"), QMetaType(QMetaType::Int), QStringLiteral("Item")});
        for (int item : {1, 2, 3})
            itens.AdicionarLinha({item});
        grdItens->Carregar(itens);
    }

    TGradeLista *grdItens;
};

// The standard window driven with keys and clicks inside a main window, on the demo database
// (users 2 supervisor, 3 operator, 5 checker, 6 checker with functions of his own).
class TstFrmPadrao : public QObject
{
    Q_OBJECT

public:
    // The database type chooses which test database the whole set runs on.
    explicit TstFrmPadrao(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    TipoBancoTeste vlTipo;
    std::unique_ptr<BancoTeste> vlBanco;
    // The database connection lives for the whole run; the main window is rebuilt for each case in
    // init.
    std::unique_ptr<PrincipalTeste> vlPrincipal;

    TfrmTeste *abrirJanela()
    {
        // Abrir opens the window inside the main window's area; focusing the code field makes
        // later key clicks land there.
        TfrmTeste *janela = vlPrincipal->Abrir<TfrmTeste>();
        janela->edtCodigo->setFocus();
        return janela;
    }

    // A new record typed in, as the user does after Ctrl+N.
    TfrmTeste *novoRegistro(const QString &codigo, const QString &nome)
    {
        TfrmTeste *janela = abrirJanela();
        // Ctrl+N is the Novo shortcut; Return then moves the focus to the name, where the name is
        // typed.
        QTest::keyClick(janela->edtCodigo, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClicks(janela->edtCodigo, codigo);
        QTest::keyClick(janela->edtCodigo, Qt::Key_Return);
        QTest::keyClicks(janela->edtNome, nome);
        return janela;
    }

    // Audit rows of function 25 for one record code.
    RowSet historico(qint64 registro) const { return THistorico::Pesquisar(25, registro); }

    QStringList linhasLog(const QString &contendo) const
    {
        QStringList linhas;
        for (const QString &linha : vlBanco->LinhasLog()) {
            if (linha.contains(contendo))
                linhas.append(linha.section(QStringLiteral("] "), 1));
        }
        return linhas;
    }

private Q_SLOTS:
    void initTestCase()
    {
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        vlBanco->Conectar();
    }

    void init()
    {
        // User 3, an operator, is logged in for every case unless a case switches users.
        vlPrincipal = std::make_unique<PrincipalTeste>(3);
        vlPrincipal->show();
        QVERIFY(QTest::qWaitForWindowExposed(vlPrincipal.get()));
    }

    // A fresh main window per case keeps windows, messages and toolbar state from carrying over
    // between cases.
    void cleanup() { vlPrincipal.reset(); }

    void cleanupTestCase() { vlBanco.reset(); }

    void criacaoCopiaASessaoEChamaAsSobreposicoes()
    {
        TfrmTeste *janela = abrirJanela();
        // The window copies its session from the main window: user, computer name, path and image.
        QCOMPARE(janela->vgUsuario, vlPrincipal->usuario.get());
        QCOMPARE(janela->vgNomeComputador, QStringLiteral("ESTACAO-TESTE"));
        QCOMPARE(janela->vgPath, QStringLiteral("/opt/vexo/"));
        QCOMPARE(janela->vgImagemAtivo, &vlPrincipal->ImagemAtivo());
        QVERIFY(!janela->vSysInfo.isEmpty());
        // inicializar() ran the window's own DesabilitarCampos.
        QVERIFY(!janela->vgHabilitado);
        QVERIFY(!janela->edtNome->isEnabled());
        QCOMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aNovo, aCancelar}));
        QVERIFY(linhasLog(QStringLiteral("Form aberto.")).contains(QStringLiteral("[INFO] [TfrmTeste] Form aberto.")));
        // LerParametro reads a system parameter; the using declaration in TfrmTeste makes it
        // callable from here.
        QCOMPARE(janela->LerParametro(QStringLiteral("expHabilitarConferenciaManual")), QStringLiteral("1"));
    }

    void fabricaLiberaAJanelaRecusadaNaCriacao()
    {
        // Counting top-level widgets before and after shows the refused window was freed and not
        // just left hidden.
        const qsizetype antes = QApplication::topLevelWidgets().size();
        try {
            vlPrincipal->fabrica.Criar<TfrmRecusada>();
            QFAIL("a criação deveria ser recusada");
        } catch (const ErroVexo &erro) {
            // Errors carry the window's class name as a prefix.
            QCOMPARE(erro.Mensagem(), QStringLiteral("[TfrmRecusada] Conferência por volume desativada!"));
        }
        QCOMPARE(QApplication::topLevelWidgets().size(), antes);
    }

    void salvarSemConfirmacaoGravaOHistorico()
    {
        TfrmTeste *janela = novoRegistro(QStringLiteral("501"), QStringLiteral("Caixa azul"));
        QVERIFY(janela->vgHabilitado);
        QCOMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aSalvar, aCancelar, aExcluir}));

        // Ctrl+S saves without a question: the only message is the success notice.
        QTest::keyClick(janela->edtNome, Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(vlPrincipal->mensagens.Textos(QStringLiteral("Pergunta")), QStringList());
        QCOMPARE(vlPrincipal->mensagens.mensagens.size(), 1);
        QCOMPARE(vlPrincipal->mensagens.mensagens[0].tipo, QStringLiteral("Informacao"));
        QCOMPARE(vlPrincipal->mensagens.mensagens[0].titulo, QStringLiteral("Sucesso"));
        QCOMPARE(vlPrincipal->mensagens.mensagens[0].texto, QStringLiteral("Registro salvo com sucesso!"));
        QVERIFY(!janela->vgHabilitado);
        QCOMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aNovo, aCancelar}));
        // Exactly one matching log line, so the save is logged once.
        QCOMPARE(linhasLog(QStringLiteral("Registro salvo")).size(), 1);
        QVERIFY(linhasLog(QStringLiteral("[TfrmTeste]"))
                    .join(QLatin1Char('|'))
                    .contains(QStringLiteral(
                        "[INFO] [TfrmTeste] Salvando registro...|[INFO] [TfrmTeste] Registro salvo com sucesso.")));

        // The audit row: prepared before SalvarRegistro, stamped by the database.
        const RowSet linhas = historico(501);
        QCOMPARE(linhas.QuantidadeLinhas(), 1);
        QCOMPARE(linhas.Texto(0, QStringLiteral("nmUsuario")), QStringLiteral("JOAO PEREIRA"));
        QCOMPARE(linhas.Texto(0, QStringLiteral("Observacao")), QStringLiteral("Salvo: Caixa azul"));
        QCOMPARE(linhas.Texto(0, QStringLiteral("Estacao")), QStringLiteral("ESTACAO-TESTE"));
        QCOMPARE(linhas.Texto(0, QStringLiteral("Modulo")), QStringLiteral("Expedicao"));
        QCOMPARE(linhas.Texto(0, QStringLiteral("Versao")), VersaoExe());
        // The stamp must be within two minutes of now, which allows for clock and database delay.
        QVERIFY(qAbs(linhas.DataHora(0, QStringLiteral("DataHora")).secsTo(QDateTime::currentDateTime())) < 120);
    }

    void excluirPergunta_data()
    {
        QTest::addColumn<bool>("resposta");
        QTest::newRow("Sim") << true;
        QTest::newRow("Não") << false;
    }

    void excluirPergunta()
    {
        QFETCH(bool, resposta);
        // Each row uses its own record code, so the Não row's check for no audit rows is not
        // affected by the Sim row.
        const qint64 registro = resposta ? 601 : 602;
        TfrmTeste *janela = novoRegistro(QString::number(registro), QStringLiteral("Caixa verde"));
        // The queued answer is what the recorded question returns.
        vlPrincipal->mensagens.respostas = {resposta};

        QTest::mouseClick(vlPrincipal->Botao(aExcluir), Qt::LeftButton);

        const GravadorMensagens::Mensagem pergunta = vlPrincipal->mensagens.mensagens.value(0);
        QCOMPARE(pergunta.tipo, QStringLiteral("Pergunta"));
        QCOMPARE(pergunta.titulo, QStringLiteral("Excluir"));
        QCOMPARE(pergunta.texto, QStringLiteral("Deseja EXCLUIR o registro selecionado?"));
        QCOMPARE(pergunta.icone, TIconeMensagem::Aviso);
        // The question starts on Não, so a stray Enter does not delete.
        QCOMPARE(pergunta.padrao, TRespostaPadrao::Nao);
        QCOMPARE(historico(registro).QuantidadeLinhas(), resposta ? 1 : 0);
        if (resposta) {
            QCOMPARE(vlPrincipal->mensagens.Textos(QStringLiteral("Informacao")),
                     QStringList{QStringLiteral("Registro excluído com sucesso!")});
            QCOMPARE(historico(registro).Texto(0, QStringLiteral("Observacao")),
                     QStringLiteral("Excluído: Caixa verde"));
            QVERIFY(
                linhasLog(QStringLiteral("[TfrmTeste]"))
                    .join(QLatin1Char('|'))
                    .contains(QStringLiteral(
                        "[INFO] [TfrmTeste] Excluindo registro...|[INFO] [TfrmTeste] Registro excluído com sucesso.")));
            QCOMPARE(janela->edtNome->text(), QString());
            QVERIFY(!janela->vgHabilitado);
            // After deleting, the focus stays inside the window.
            QVERIFY(janela->isAncestorOf(QApplication::focusWidget()));
        } else {
            QCOMPARE(vlPrincipal->mensagens.mensagens.size(), 1);
            QCOMPARE(janela->edtNome->text(), QStringLiteral("Caixa verde"));
            QVERIFY(janela->vgHabilitado);
        }
    }

    // The desktop's question box: Enter presses the button it starts on, Esc answers "Não".
    void perguntaNaTela_data()
    {
        QTest::addColumn<int>("padrao");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<bool>("resposta");
        QTest::newRow("Sim, Enter") << int(TRespostaPadrao::Sim) << int(Qt::Key_Return) << true;
        QTest::newRow("Não, Enter") << int(TRespostaPadrao::Nao) << int(Qt::Key_Return) << false;
        QTest::newRow("Não, Enter do teclado numérico") << int(TRespostaPadrao::Nao) << int(Qt::Key_Enter) << false;
        QTest::newRow("Sim, Esc") << int(TRespostaPadrao::Sim) << int(Qt::Key_Escape) << false;
    }

    void perguntaNaTela()
    {
        QFETCH(int, padrao);
        QFETCH(int, tecla);
        QString botaoComFoco;
        // Posted before Confirmar blocks in the box's own loop; the lambda runs inside that loop,
        // finds the box and presses the key.
        QTimer::singleShot(0, this, [&] {
            QWidget *caixa = QApplication::activeModalWidget();
            QVERIFY(caixa);
            // The person reads the box once it has the keyboard, then presses the key.
            QTest::qWaitFor([&] { return caixa->isAncestorOf(QApplication::focusWidget()); }, 2000);
            if (QApplication::focusWidget())
                botaoComFoco = QApplication::focusWidget()->property("text").toString();
            // Falls back to the box itself when nothing has the focus after the wait.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : caixa, Qt::Key(tecla));
        });
        TServicoMensagemJanelaQt caixas(vlPrincipal.get());
        const bool resposta = caixas.Confirmar(QStringLiteral("Deseja CANCELAR este Volume?"), QStringLiteral("Cancelar"),
                                               TIconeMensagem::Aviso, TRespostaPadrao(padrao));
        QTEST(resposta, "resposta");
        // The focused button's text shows which button the box started on.
        QCOMPARE(botaoComFoco, TRespostaPadrao(padrao) == TRespostaPadrao::Sim ? QStringLiteral("Sim") : QStringLiteral("Não"));
    }

    void cancelar_data()
    {
        QTest::addColumn<bool>("naPrincipal");
        QTest::addColumn<bool>("editando");
        QTest::addColumn<bool>("resposta");
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<bool>("fechada");
        QTest::addColumn<bool>("editandoDepois");
        QTest::addColumn<QString>("nomeDepois");
        // Columns: in the main window or alone, editing or browsing, the queued answer, whether
        // the question is asked, whether the window closes, and the state expected when it stays
        // open.
        QTest::newRow("na principal, navegando: fecha") << true << false << false << false << true << false << "";
        QTest::newRow("na principal, editando, Não: segue")
            << true << true << false << true << false << true << "Lote 7";
        QTest::newRow("na principal, editando, Sim: limpa") << true << true << true << true << false << false << "";
        QTest::newRow("sozinha, navegando: fecha") << false << false << false << false << true << false << "";
        // Alone and editing, Esc is taken by the field: no question is asked and the window keeps
        // the typed name.
        QTest::newRow("sozinha, editando: Esc é do campo")
            << false << true << false << false << false << true << "Lote 7";
    }

    void cancelar()
    {
        QFETCH(bool, naPrincipal);
        QFETCH(bool, editando);
        QFETCH(bool, resposta);
        std::unique_ptr<TfrmTeste> sozinha;
        TfrmTeste *janela;
        if (naPrincipal) {
            janela = abrirJanela();
        } else {
            // Alone: created by the factory outside the main window's area and owned here by the
            // unique_ptr.
            sozinha = vlPrincipal->fabrica.Criar<TfrmTeste>();
            janela = sozinha.get();
            janela->show();
            QVERIFY(QTest::qWaitForWindowExposed(janela));
            janela->activateWindow();
        }
        // QPointer becomes null when the subwindow is deleted, which is how the case detects
        // closing.
        QPointer<TfrmTeste> aberta = janela;
        if (editando) {
            janela->Novo();
            QTest::keyClicks(janela->edtNome, QStringLiteral("Lote 7"));
        }
        vlPrincipal->mensagens.respostas = {resposta};

        QTest::keyClick(editando ? janela->edtNome : janela->edtCodigo, Qt::Key_Escape);

        QFETCH(bool, pergunta);
        QFETCH(bool, fechada);
        const QStringList perguntas = vlPrincipal->mensagens.Textos(QStringLiteral("Pergunta"));
        QCOMPARE(perguntas, pergunta ? QStringList{QStringLiteral("Deseja CANCELAR a digitação?")} : QStringList());
        if (pergunta) {
            QCOMPARE(vlPrincipal->mensagens.mensagens[0].titulo, QStringLiteral("Cancelar"));
            QCOMPARE(vlPrincipal->mensagens.mensagens[0].padrao, TRespostaPadrao::Nao);
        }
        if (naPrincipal) {
            // QTRY_COMPARE lets the closing finish after the key press returns.
            QTRY_COMPARE(aberta.isNull(), fechada);
            QCOMPARE(vlPrincipal->area->subWindowList().size(), fechada ? 0 : 1);
        } else {
            // Alone, a closed window is only hidden; sozinha still owns it.
            QCOMPARE(!janela->isVisible(), fechada);
        }
        if (!fechada) {
            QFETCH(bool, editandoDepois);
            QFETCH(QString, nomeDepois);
            QCOMPARE(janela->vgHabilitado, editandoDepois);
            QCOMPARE(janela->edtNome->text(), nomeDepois);
        }
    }

    void enterPassaAoProximoControle_data()
    {
        QTest::addColumn<int>("de");
        QTest::addColumn<int>("para");
        QTest::newRow("código -> nome") << 0 << 1;
        QTest::newRow("nome -> observação") << 1 << 2;
        // Enter on the last field wraps around to the first.
        QTest::newRow("o último -> o primeiro") << 2 << 0;
    }

    void enterPassaAoProximoControle()
    {
        QFETCH(int, de);
        QFETCH(int, para);
        TfrmTeste *janela = abrirJanela();
        janela->Novo();
        const QList<QLineEdit *> campos{janela->edtCodigo, janela->edtNome, janela->edtObservacao};
        campos[de]->setFocus();
        QTest::keyClicks(campos[de], QStringLiteral("12"));
        QTest::keyClick(campos[de], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), campos[para]);
        // The text is kept, so Enter only moves the focus and does not change the field.
        QCOMPARE(campos[de]->text(), QStringLiteral("12"));
    }

    // Enter on a focused button moves on like everywhere else: an operator who presses Enter to
    // go to the next field never fires a button. Only a field's default button is pressed.
    void enterEmBotao_data()
    {
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("para");
        QTest::addColumn<int>("consultas");
        QTest::addColumn<int>("confirmacoes");
        QTest::newRow("botão com o foco: passa sem pressionar") << "btnConsultar" << "edtNome" << 0 << 0;
        QTest::newRow("o último botão: volta ao primeiro campo") << "btnConfirmar" << "edtCodigo" << 0 << 0;
        QTest::newRow("campo com botão padrão: pressiona") << "edtNome" << "edtNome" << 0 << 1;
    }

    void enterEmBotao()
    {
        QFETCH(QString, de);
        TfrmComBotoes *janela = vlPrincipal->Abrir<TfrmComBotoes>();
        const QHash<QString, QWidget *> controles{{"edtCodigo", janela->edtCodigo},
                                                  {"btnConsultar", janela->btnConsultar},
                                                  {"edtNome", janela->edtNome},
                                                  {"btnConfirmar", janela->btnConfirmar}};
        // Drawn as the default button while its field has the focus, not while another has it.
        janela->edtCodigo->setFocus();
        // Retried because the default flag follows the focus through events.
        QTRY_VERIFY(!janela->btnConfirmar->isDefault());
        controles.value(de)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), controles.value(de));
        if (de == QLatin1String("edtNome"))
            QVERIFY(janela->btnConfirmar->isDefault());

        QTest::keyClick(controles.value(de), Qt::Key_Return);

        QFETCH(QString, para);
        QCOMPARE(QApplication::focusWidget(), controles.value(para));
        QTEST(janela->consultas, "consultas");
        QTEST(janela->confirmacoes, "confirmacoes");
    }

    void validarAcesso_data()
    {
        QTest::addColumn<int>("usuario");
        QTest::addColumn<int>("funcao");
        QTest::addColumn<bool>("permitido");
        QTest::newRow("função do perfil") << 3 << 25 << true;
        QTest::newRow("função própria do usuário") << 6 << 31 << true;
        QTest::newRow("conferente sem a função") << 5 << 25 << false;
        QTest::newRow("usuário com outras funções próprias") << 6 << 25 << false;
    }

    void validarAcesso()
    {
        QFETCH(int, usuario);
        QFETCH(int, funcao);
        QFETCH(bool, permitido);
        vlPrincipal->TrocarUsuario(usuario);
        // Created outside the main window, so the check is called directly and its exception
        // caught here.
        std::unique_ptr<TfrmTeste> janela = vlPrincipal->fabrica.Criar<TfrmTeste>();
        janela->vgCodigoFuncao = funcao;
        // \r separates the title line from the detail in the message.
        const QString mensagem =
            QStringLiteral("[TfrmTeste] Acesso não permitido!\rVocê não tem permissão de acesso para esta função.");
        try {
            janela->ValidarAcesso();
            QVERIFY(permitido);
        } catch (const ErroVexo &erro) {
            QVERIFY(!permitido);
            QCOMPARE(erro.Mensagem(), mensagem);
            // The refusal is also logged at ERROR level with the same text.
            QCOMPARE(linhasLog(QStringLiteral("Acesso não permitido")).last(), QStringLiteral("[ERROR] ") + mensagem);
        }
    }

    void validarPermissao_data()
    {
        QTest::addColumn<int>("usuario");
        QTest::addColumn<QList<bool>>("respostas");
        QTest::addColumn<int>("autorizador");
        QTest::addColumn<int>("executadaPor");
        QTest::addColumn<int>("pedidos");
        // Columns: the logged-in user, the answers queued for the question, the code the
        // authorisation returns (0 for cancelled), the code expected on the label (0 for none) and
        // how many requests were made.
        QTest::newRow("função do próprio usuário: sem pergunta") << 2 << QList<bool>{} << 0 << 2 << 0;
        QTest::newRow("Não: sem diálogo") << 3 << QList<bool>{false} << 2 << 0 << 0;
        QTest::newRow("supervisor com a função autoriza") << 3 << QList<bool>{true} << 2 << 2 << 1;
        // User 6 authorises but lacks function 34, so the operation is refused after one request.
        QTest::newRow("autorizador sem a função") << 3 << QList<bool>{true} << 6 << 0 << 1;
        QTest::newRow("diálogo cancelado") << 3 << QList<bool>{true} << 0 << 0 << 1;
    }

    void validarPermissao()
    {
        QFETCH(int, usuario);
        QFETCH(QList<bool>, respostas);
        QFETCH(int, autorizador);
        QFETCH(int, executadaPor);
        QFETCH(int, pedidos);
        vlPrincipal->TrocarUsuario(usuario);
        // autorizador.codigo is what an authorisation request returns; pedidos counts the
        // requests.
        vlPrincipal->autorizador.codigo = autorizador;
        TfrmTeste *janela = abrirJanela();
        vlPrincipal->mensagens.respostas = respostas;

        QTest::mouseClick(janela->btnCancelarSaida, Qt::LeftButton);

        QCOMPARE(vlPrincipal->autorizador.pedidos, pedidos);
        const QList<GravadorMensagens::Mensagem> &mensagens = vlPrincipal->mensagens.mensagens;
        if (respostas.isEmpty()) {
            QCOMPARE(mensagens.size(), 0);
        } else {
            QCOMPARE(mensagens[0].tipo, QStringLiteral("Pergunta"));
            // The question has no title and uses the error icon.
            QCOMPARE(mensagens[0].titulo, QString());
            QCOMPARE(mensagens[0].icone, TIconeMensagem::Erro);
            QCOMPARE(mensagens[0].texto,
                     QStringLiteral("Função não permitida!\rVocê não tem permissão para executar essa "
                                    "função.\rDeseja solicitar autorização de outro usuário?"));
        }
        if (executadaPor) {
            QCOMPARE(janela->lblSituacao->text(), QStringLiteral("Saída cancelada por %1").arg(executadaPor));
        } else {
            QCOMPARE(janela->lblSituacao->text(), QString());
            QCOMPARE(mensagens.last().tipo, QStringLiteral("Erro"));
            QCOMPARE(mensagens.last().texto, QStringLiteral("[TfrmTeste] Operação cancelada!\rUsuário sem permissão."));
        }
    }

    void janelaSemAtalhosDesabilitaOsSeteBotoes()
    {
        TfrmTeste *janela = abrirJanela();
        QCOMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aNovo, aCancelar}));
        // A disabled action does nothing, also from its shortcut.
        QTest::keyClick(janela->edtCodigo, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(vlPrincipal->mensagens.mensagens.isEmpty());

        TfrmSemAtalhos *semAtalhos = vlPrincipal->Abrir<TfrmSemAtalhos>();
        // Its inicializar left vgAtalhos empty, so no toolbar button is enabled.
        QVERIFY(semAtalhos->vgAtalhos.isEmpty());
        QCOMPARE(vlPrincipal->BotoesHabilitados(), QList<TAtalhos>());

        // Esc still reaches its Cancelar, which closes it; the other window's buttons come back.
        QTest::keyClick(semAtalhos->findChild<QLineEdit *>(), Qt::Key_Escape);
        // One subwindow is left: the test window opened first.
        QCOMPARE(vlPrincipal->area->subWindowList().size(), 1);
        QCOMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aNovo, aCancelar}));
    }

    void erroNumSlotEMostradoEAJanelaSegue()
    {
        // The name is empty, so the first save raises in gravarHistorico.
        TfrmTeste *janela = novoRegistro(QStringLiteral("701"), QString());

        QTest::keyClick(janela->edtNome, Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(vlPrincipal->mensagens.mensagens.size(), 1);
        QCOMPARE(vlPrincipal->mensagens.mensagens[0].tipo, QStringLiteral("Erro"));
        QCOMPARE(vlPrincipal->mensagens.mensagens[0].titulo, QStringLiteral("Erro"));
        QCOMPARE(vlPrincipal->mensagens.mensagens[0].texto, QStringLiteral("[TfrmTeste] Informe o nome!"));
        QVERIFY(linhasLog(QStringLiteral("Informe o nome!"))
                    .contains(QStringLiteral("[ERROR] [TfrmTeste] Informe o nome!")));
        // Still editing, with the code kept, so the user can fix the name and save again.
        QVERIFY(janela->vgHabilitado);
        QCOMPARE(janela->edtCodigo->text(), QStringLiteral("701"));

        QTest::keyClicks(janela->edtNome, QStringLiteral("Palete"));
        QTest::keyClick(janela->edtNome, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(vlPrincipal->mensagens.Textos(QStringLiteral("Informacao")),
                 QStringList{QStringLiteral("Registro salvo com sucesso!")});
        // Only the second save wrote an audit row.
        QCOMPARE(historico(701).QuantidadeLinhas(), 1);
    }

    // A handler that raises from inside a drop-down's change (by keyboard, and set by the
    // program): the standard error box, once, and the window goes on working.
    void erroNaTrocaDoCombo()
    {
        auto *janela = vlPrincipal->Abrir<TfrmComListas>();
        janela->cbbOpcao->setFocus();
        // Down moves from Aceita to Recusada, which raises.
        QTest::keyClick(janela->cbbOpcao, Qt::Key_Down);
        QCOMPARE(vlPrincipal->mensagens.Textos(QStringLiteral("Erro")), QStringList{QStringLiteral("[TfrmComListas] Opção recusada!")});
        QCOMPARE(vlPrincipal->mensagens.mensagens.last().titulo, QStringLiteral("Erro"));
        QTest::keyClick(janela->cbbOpcao, Qt::Key_Down);
        // Aceita was current before the handler was connected, and Recusada raised before being
        // appended, so only Outra is kept.
        QCOMPARE(janela->opcoes, QStringList{QStringLiteral("Outra")});

        vlPrincipal->mensagens.Limpar();
        // Setting the index from the program goes through the same handler and error boundary as
        // the keyboard.
        janela->cbbOpcao->setCurrentIndex(1); // the program chooses the refused option
        QCOMPARE(vlPrincipal->mensagens.Textos(QStringLiteral("Erro")), QStringList{QStringLiteral("[TfrmComListas] Opção recusada!")});
        QTest::keyClicks(janela->edtNome, QStringLiteral("Palete"));
        QCOMPARE(janela->edtNome->text(), QStringLiteral("Palete"));
    }

    // A handler that raises from inside a selection change (a click on a row): the standard
    // error box, once, and the next click is handled.
    void erroNaTrocaDaSelecao()
    {
        auto *janela = vlPrincipal->Abrir<TfrmComListas>();
        QListWidget *lista = janela->lstItens;
        auto clicar = [lista](int linha) {
            // Clicks the centre of the row's rectangle in the viewport, where the list takes mouse
            // events.
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(linha)).center());
        };
        clicar(0);
        clicar(1);
        QCOMPARE(vlPrincipal->mensagens.Textos(QStringLiteral("Erro")), QStringList{QStringLiteral("[TfrmComListas] Item recusado!")});
        clicar(2);
        // The refused item raised before being appended, so itens skips it.
        QCOMPARE(janela->itens, (QStringList{QStringLiteral("Item 1"), QStringLiteral("Item 3")}));
        // One error box, for the refused click only.
        QCOMPARE(vlPrincipal->mensagens.Textos(QStringLiteral("Erro")).size(), 1);
        QTest::keyClicks(janela->edtNome, QStringLiteral("X"));
        QCOMPARE(janela->edtNome->text(), QStringLiteral("X"));
    }

    void aguardeDesabilitaEReabilitaAsJanelas_data()
    {
        QTest::addColumn<bool>("falha");
        QTest::newRow("operação concluída") << false;
        QTest::newRow("operação com erro") << true;
    }

    void aguardeDesabilitaEReabilitaAsJanelas()
    {
        QFETCH(bool, falha);
        QWidget outra;
        outra.setWindowTitle(QStringLiteral("Outra janela"));
        outra.show();
        // The main window must be the active one before the test window opens in it, with outra
        // shown alongside.
        vlPrincipal->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(vlPrincipal.get()));
        TfrmTeste *janela = abrirJanela();
        janela->Novo();
        janela->edtObservacao->setFocus();
        QString aguarde;
        bool principalHabilitada = true;
        bool outraHabilitada = true;
        // Runs while TAguarde is alive: records the wait window's title and whether both top-level
        // windows are disabled, then throws when falha is set to prove everything is restored
        // anyway.
        janela->operacao = [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (qobject_cast<TfrmAguarde *>(w) && w->isVisible()) {
                    aguarde = w->windowTitle();
                    SalvarImagem(w, QStringLiteral("frmaguarde-operacao"));
                }
            }
            principalHabilitada = vlPrincipal->isEnabled();
            outraHabilitada = outra.isEnabled();
            if (falha)
                throw ErroVexo(QStringLiteral("[TfrmTeste] Falha no processamento!"));
        };

        QTest::mouseClick(janela->btnProcessar, Qt::LeftButton);

        QCOMPARE(aguarde, QStringLiteral("Processando..."));
        QVERIFY(!principalHabilitada);
        QVERIFY(!outraHabilitada);
        QVERIFY(vlPrincipal->isEnabled());
        QVERIFY(outra.isEnabled());
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<TfrmAguarde *>(w));
        // vgWindowList is empty again once the wait ends.
        QVERIFY(janela->vgWindowList.isEmpty());
        // The focus comes back to the field that had it before the click, since Processar never
        // takes the focus.
        QTRY_COMPARE(QApplication::focusWidget(), janela->edtObservacao);
        QCOMPARE(vlPrincipal->mensagens.Textos(QStringLiteral("Erro")),
                 falha ? QStringList{QStringLiteral("[TfrmTeste] Falha no processamento!")} : QStringList());
    }

    // A grid's colour rule that raises while the grid is painted: the window's standard error
    // box, once, with the window's name, and the window goes on working.
    void erroNaRegraDeCorDaGrade()
    {
        auto *janela = vlPrincipal->Abrir<TfrmComGrade>();
        // Retried because the rule first runs when the grid is painted, after Abrir returns.
        QTRY_COMPARE(vlPrincipal->mensagens.Textos(QStringLiteral("Erro")),
                     QStringList{QStringLiteral("[TfrmComGrade] Cor recusada!")});
        QVERIFY(linhasLog(QStringLiteral("Cor recusada!"))
                    .contains(QStringLiteral("[ERROR] [TfrmComGrade] Cor recusada!")));
        // Forcing another paint calls the rule again; the message count must stay 1, so the box is
        // shown once and not on every paint.
        janela->grdItens->Visao()->viewport()->repaint();
        QTest::qWait(20);
        QCOMPARE(vlPrincipal->mensagens.mensagens.size(), 1);
        // Positioning on key 3 still works after the error.
        QVERIFY(janela->grdItens->Posicionar(3));
    }

    void imagem()
    {
        TfrmTeste *janela = novoRegistro(QStringLiteral("501"), QStringLiteral("Caixa azul"));
        janela->edtNome->setText(QStringLiteral("Caixa azul de separação"));
        janela->edtObservacao->setText(QStringLiteral("Avaria na lateral — conferência às 14h"));
        janela->lblSituacao->setText(QStringLiteral("Situação: em edição"));
        // Resizing the subwindow frame, the form's parent, sets the size of the picture.
        janela->parentWidget()->resize(520, 260);
        QVERIFY(SalvarImagem(vlPrincipal.get(), QStringLiteral("frmpadrao")));
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmPadrao)
#include "tst_frmpadrao.moc"
