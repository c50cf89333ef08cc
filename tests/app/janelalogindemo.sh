#!/usr/bin/env bash
# The program itself on a fresh demo installation, started as scripts/run starts it, on a virtual
# X server: the login window comes up over the main window, and no message box before or beside
# them; the day's log holds no error.
# Usage: janelalogindemo.sh PATH/vexo-expedicao. Exit 77 (skipped) without xvfb-run or xwininfo.
set -euo pipefail

if [ "${1:-}" != --na-tela ]; then
    for comando in xvfb-run xwininfo; do
        if ! command -v "$comando" >/dev/null 2>&1; then
            echo "$comando ausente (pacotes xvfb e x11-utils): teste pulado."
            exit 77
        fi
    done
    pasta="$(mktemp -d)"
    trap 'rm -rf "$pasta"' EXIT
    # The program directory is the executable's own: the demo goes next to a copy of it.
    cp "$1" "$pasta/vexo-expedicao"
    "$pasta/vexo-expedicao" --criar-demo "$pasta" >/dev/null
    # The desktop's own platform, not the offscreen one of the other tests.
    unset QT_QPA_PLATFORM
    xvfb-run -a -s "-screen 0 1366x768x24" bash "$0" --na-tela "$pasta"
    exit
fi

pasta="$2"
"$pasta/vexo-expedicao" -vexo >"$pasta/saida.txt" 2>&1 &
programa=$!
trap 'kill "$programa" 2>/dev/null || true' EXIT

# The titles of the program's windows, as the X server lists them (a window of the program is one
# whose class is the executable's name), sorted.
janelas() {
    xwininfo -root -tree | sed -n 's/^ *0x[0-9a-f]* "\(.*\)": ("vexo-expedicao" .*/\1/p' | sort
}
falhar() {
    echo "$1"
    echo "Janelas do programa:"
    janelas | sed 's/^/  /'
    echo "Saída do programa:"
    sed 's/^/  /' "$pasta/saida.txt"
    exit 1
}

principal="Vexo WMS - Expedição"
login="Vexo WMS — Vexo WMS - Expedição"
esperadas="$(printf '%s\n' "$principal" "$login" | sort)"

for _ in $(seq 1 120); do
    kill -0 "$programa" 2>/dev/null || falhar "O programa terminou antes da janela de login."
    atuais="$(janelas)"
    [ "$atuais" = "$esperadas" ] && break
    # Any other window of the program is a message box (an error at start-up comes before the main window).
    if [ -n "$(comm -23 <(echo "$atuais") <(echo "$esperadas"))" ]; then
        falhar "Uma janela inesperada abriu durante a inicialização."
    fi
    sleep 0.5
done
[ "$(janelas)" = "$esperadas" ] || falhar "A janela de login não abriu em 60 segundos."

# A message raised by the login window as it opens would come now.
sleep 2
[ "$(janelas)" = "$esperadas" ] || falhar "Uma janela inesperada abriu junto com a janela de login."
if grep -a '\[ERROR\]' "$pasta"/Log/Log*.txt; then
    falhar "O log do dia registrou erros."
fi
echo "Janela de login aberta, sem caixa de mensagem."
