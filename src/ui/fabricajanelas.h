#pragma once

#include "ui/frmpadrao.h"
#include "util/relogiosistema.h"

#include <memory>
#include <utility>

class IAutorizador;
class IJanelaPrincipal;
class IRelogioSistema;
class IServicoArquivo;
class IServicoMensagemJanela;
class IServicoSom;
class IServicoUrl;

// The services the windows use instead of calling the desktop directly, so that tests run
// them without a person: message boxes, the save-file dialog, the alert sound, the browser, the
// supervisor's authorisation and the clock (none: the workstation's own).
struct TServicosJanela {
    IServicoMensagemJanela &mensagens;
    IServicoArquivo &arquivos;
    IServicoSom &som;
    IServicoUrl &url;
    IAutorizador &autorizador;
    IRelogioSistema *relogio = nullptr;
};

// What a standard window's constructor receives. Only the factory issues it, so no standard
// window exists that was not made by the factory.
class TContextoJanela
{
    friend class TFabricaJanelas;
    friend class TfrmPadrao;

    explicit TContextoJanela(TFabricaJanelas &fabrica) : vlFabrica(fabrica) {}
    TContextoJanela(const TContextoJanela &) = delete;
    TContextoJanela &operator=(const TContextoJanela &) = delete;

    TFabricaJanelas &vlFabrica;
};

// Makes every standard window in two steps: the constructors build the controls, then
// inicializar() runs the creation steps that call the window's overrides (a C++ constructor
// cannot reach them). The main window owns the factory; windows reach it through Fabrica().
class TFabricaJanelas
{
public:
    TFabricaJanelas(IJanelaPrincipal &principal, const TServicosJanela &servicos)
        : vlPrincipal(principal), vlServicos(servicos)
    {
    }

    IJanelaPrincipal &Principal() const { return vlPrincipal; }
    const TServicosJanela &Servicos() const { return vlServicos; }
    // The date and time now, by the windows' clock.
    QDateTime Agora() const { return vlServicos.relogio ? vlServicos.relogio->Agora() : QDateTime::currentDateTime(); }

    // A window ready to be shown (or freed: a refusal raised by its creation frees it).
    template <class Janela, class... Argumentos> std::unique_ptr<Janela> Criar(Argumentos &&...argumentos)
    {
        std::unique_ptr<Janela> janela(new Janela(TContextoJanela(*this), std::forward<Argumentos>(argumentos)...));
        static_cast<TfrmPadrao &>(*janela).inicializar();
        return janela;
    }

private:
    IJanelaPrincipal &vlPrincipal;
    TServicosJanela vlServicos;
};
