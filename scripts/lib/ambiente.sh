# Shared by scripts/run and scripts/test: Debian packages, configure and build.
# Sourced, not run.

RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="$RAIZ/build"
BIN="$BUILD/bin"

# What the program needs to build and run.
PACOTES_BASE=(
    g++ cmake ninja-build ccache pkg-config
    qt6-base-dev libqt6sql6-sqlite libqt6sql6-psql libqt6sql6-odbc libgl-dev qt6-multimedia-dev
    unixodbc-dev tdsodbc
    libzint-dev
    libcurl4-openssl-dev libxlsxwriter-dev
    qt6-translations-l10n
)
# What the tests need besides: a PostgreSQL server of their own (and its ODBC driver, which
# checks the row counts of Qt's ODBC path), a spreadsheet program that opens the exported
# files, a bar-code reader for the printed labels, the PDF tools that read printed reports back
# (pdftotext, pdftoppm), a virtual X server with the window lister, on which the program itself
# is started as scripts/run starts it, and an SMTP server that takes the e-mailed reports (with
# openssl for its STARTTLS certificate).
PACOTES_TESTE=(postgresql-15 libreoffice-calc-nogui zbar-tools poppler-utils odbc-postgresql xvfb x11-utils python3-aiosmtpd openssl)
# Node.js with npm, which runs the ZPL renderer of the label tests. Installed only when no npm
# is there: a Node.js from elsewhere brings its own npm and refuses Debian's.
PACOTES_NODE=(nodejs npm)

como_root() {
    if [ "$(id -u)" = 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "Pacotes faltando e sem permissão para instalar: execute como root ou instale o sudo." >&2
        return 1
    fi
}

# Installs the packages that are missing, and only those.
instalar_pacotes() {
    local faltam=()
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            faltam+=("$p")
        fi
    done
    if [ ${#faltam[@]} -eq 0 ]; then
        return 0
    fi
    echo "Instalando pacotes: ${faltam[*]}"
    como_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    como_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${faltam[@]}"
}

# Release build with Ninja; two cores, so two jobs. The compiler cache keys on paths relative to
# the checkout, so a fresh clone elsewhere reuses what an earlier build compiled. With target names
# (compilar vexo-expedicao) only those and what they link are built; without, everything.
compilar() {
    export CCACHE_BASEDIR="$RAIZ"
    cmake -S "$RAIZ" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    local alvos=()
    [ $# -eq 0 ] || alvos=(--target "$@")
    cmake --build "$BUILD" -j "${VEXO_JOBS:-2}" "${alvos[@]}"
}
