#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian (no error, no warning) and its
# AppStream metadata with appstreamcli, and tries it on a clean Debian 12: a bookworm
# chroot made with debootstrap (kept in build-chroot/ for the next run), where the
# package is installed with apt and the program started under Xvfb. Leaves the
# package in build-pkg/ and a screenshot of the program in build-pkg/tela.png. Needs
# root and Debian's package mirror.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
for p in debootstrap lintian appstream; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$p"
done

cmake -S . -B build-pkg -G Ninja -DCMAKE_BUILD_TYPE=Release -DQTZ8270_TESTS=OFF
cmake --build build-pkg --target qtz8270
(cd build-pkg && cpack -G DEB)
pacote=$(ls build-pkg/qtz8270_*_amd64.deb | tail -n 1)
lintian --fail-on error,warning "$pacote"
appstreamcli validate --no-net ui/instalacao/qtz8270.metainfo.xml

raiz=build-chroot
[ -x "$raiz/bin/sh" ] || debootstrap --variant=minbase bookworm "$raiz" http://deb.debian.org/debian
cp /etc/resolv.conf "$raiz/etc/resolv.conf"
desmonta() { for m in sys proc dev/pts dev; do mountpoint -q "$raiz/$m" && umount "$raiz/$m"; done; }
trap desmonta EXIT
mount --bind /dev "$raiz/dev"
mount --bind /dev/pts "$raiz/dev/pts"
mount -t proc proc "$raiz/proc"
mount -t sysfs sys "$raiz/sys"

cp "$pacote" "$raiz/tmp/qtz8270.deb"
chroot "$raiz" /bin/sh -ec '
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get purge -y -q qtz8270 >/dev/null 2>&1 || true
  apt-get install -y -q --no-install-recommends /tmp/qtz8270.deb
  apt-get install -y -q --no-install-recommends xvfb xauth x11-apps netpbm
  test -x /usr/bin/qtz8270
  test -f /usr/share/applications/qtz8270.desktop
  test -f /usr/share/icons/hicolor/scalable/apps/qtz8270.svg
  test -f /usr/share/mime/packages/qtz8270.xml
  test -f /usr/share/man/man1/qtz8270.1.gz
  test -f /usr/share/doc/qtz8270/copyright
  test -f /usr/share/doc/qtz8270/manual.md
  test -f /usr/share/metainfo/example.c_seed_270a3e84.qtz8270.metainfo.xml
  cd /tmp
  timeout 60 xvfb-run -a -s "-screen 0 760x640x24" sh -c "
    qtz8270 & programa=\$!
    sleep 5
    kill -0 \$programa
    xwd -root -silent > /tmp/tela.xwd
    kill \$programa"
  xwdtopnm /tmp/tela.xwd 2>/dev/null | pnmtopng > /tmp/tela.png
'
cp "$raiz/tmp/tela.png" build-pkg/tela.png
echo "$pacote installed and started on Debian 12; its window: build-pkg/tela.png"
