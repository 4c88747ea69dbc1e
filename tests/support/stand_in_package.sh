#!/usr/bin/env bash
# A package of the given name and version, as the test command fetches one to unpack for the tests
# (see unpack_package in scripts/owner.sh): its file PACKAGE_VERSION_all.deb in FOLDER, made with
# dpkg-deb, which unpacks it, holding usr/bin/PACKAGE, and the file "version" beside it.
#
#   bash stand_in_package.sh PACKAGE VERSION FOLDER
set -euo pipefail
package=$1 version=$2 folder=$3
tree=$(mktemp -d "$folder/tree.XXXXXX")
mkdir -p "$tree/DEBIAN" "$tree/usr/bin"
chmod 755 "$tree" "$tree/DEBIAN" "$tree/usr" "$tree/usr/bin"
printf 'Package: %s\nVersion: %s\nArchitecture: all\nMaintainer: Quenbrook <tests@quenbrook.invalid>\nDescription: a stand-in\n' \
  "$package" "$version" > "$tree/DEBIAN/control"
printf '#!/bin/sh\necho %s %s\n' "$package" "$version" > "$tree/usr/bin/$package"
chmod 755 "$tree/usr/bin/$package"
dpkg-deb --root-owner-group -b "$tree" "$folder/${package}_${version}_all.deb" >/dev/null
rm -rf -- "$tree"
echo "$version" > "$folder/version"
