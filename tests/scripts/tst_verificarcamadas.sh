#!/usr/bin/env bash
# The layer check (scripts/verificar-camadas) on a copy of the sources: it passes on the sources
# as they are, and fails, naming the file, on each include planted below that points to a later
# area (the order src/CMakeLists.txt links the areas in) or to a layer above; and it reads that
# order from src/CMakeLists.txt.
# Usage: tst_verificarcamadas.sh <project folder>
set -uo pipefail

PROJETO="$(cd "${1:?pasta do projeto}" && pwd)"
PASTA="$(mktemp -d)"
trap 'rm -rf "$PASTA"' EXIT
falhas=0

falhar() {
    echo "FALHOU: $*" >&2
    falhas=$((falhas + 1))
}

# A fresh copy of the sources and the script; the check runs on it.
copiar() {
    rm -rf "$PASTA/copia"
    mkdir -p "$PASTA/copia/scripts"
    cp "$PROJETO/scripts/verificar-camadas" "$PASTA/copia/scripts/"
    cp -r "$PROJETO/src" "$PASTA/copia/src"
}

verificar() {
    bash "$PASTA/copia/scripts/verificar-camadas" >"$PASTA/saida.txt" 2>&1
}

copiar
if ! verificar; then
    falhar "as fontes como estão foram recusadas:"
    cat "$PASTA/saida.txt" >&2
fi

# Each case: the file that gets the include, and the file it includes (both under src/).
casos=(
    # business objects of an area including those of a later one
    "stock/produto.h loads/carga.h"
    "access/usuario.cpp outbound/saida.h"
    # a window of an area including the business objects of a later one
    "transport/frmrotapesquisar.cpp loads/carga.h"
    # a window of an area including a window of a later one
    "outbound/frmsaidaintegrarerp.cpp loads/frmcargapesquisar.h"
    # business objects including the ui layer, and the ui a window
    "loads/carga.cpp ui/frmpadrao.h"
    "ui/gradelista.cpp loads/frmcargacadastrar.h"
)
for caso in "${casos[@]}"; do
    read -r arquivo incluido <<<"$caso"
    copiar
    printf '#include "%s"\n' "$incluido" >>"$PASTA/copia/src/$arquivo"
    if verificar; then
        falhar "src/$arquivo incluindo src/$incluido passou"
    elif ! grep -q "^src/$arquivo .*src/$incluido" "$PASTA/saida.txt"; then
        falhar "src/$arquivo incluindo src/$incluido: a recusa não nomeia o arquivo:"
        cat "$PASTA/saida.txt" >&2
    else
        echo "ok: $(grep "^src/$arquivo " "$PASTA/saida.txt")"
    fi
done

# The order is the one src/CMakeLists.txt adds the areas in: with loads added before outbound,
# the loads files that include outbound's are refused.
copiar
sed -i -e '/^add_subdirectory(loads)/d' -e 's/^add_subdirectory(outbound)/add_subdirectory(loads)\nadd_subdirectory(outbound)/' \
    "$PASTA/copia/src/CMakeLists.txt"
if verificar; then
    falhar "com loads antes de outbound em src/CMakeLists.txt, as fontes passaram"
elif ! grep -q "^src/loads/carga.cpp .*src/outbound/.*área posterior (ordem: access stock boxes transport loads outbound)" \
    "$PASTA/saida.txt"; then
    falhar "com loads antes de outbound: src/loads/carga.cpp não foi recusado nessa ordem:"
    cat "$PASTA/saida.txt" >&2
else
    echo "ok: a ordem de src/CMakeLists.txt: $(grep -c 'área posterior' "$PASTA/saida.txt") inclusões de loads recusadas"
fi

[ "$falhas" -eq 0 ] || exit 1
echo "Verificação das camadas: todos os casos conferem."
