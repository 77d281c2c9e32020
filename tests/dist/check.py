# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT

"""What a distribution checks before it takes the program in, one check per CTest test:

    check.py licences --source DIR
    check.py runpath --build-dir DIR --cmake CMAKE
    check.py package --build-dir DIR --cpack CPACK --version VERSION --app-id ID
                     --languages LANG... [--address URL]... [--sanitized]

A check whose tool is not installed is skipped (exit code 77) and says which package brings it;
scripts/install-deps.sh test installs them all.
"""

import argparse
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

SKIPPED = 77

# Tool -> the Debian package that brings it.
TOOLS = {
    "reuse": "reuse",
    "readelf": "binutils",
    "dpkg-deb": "dpkg",
    "dpkg-shlibdeps": "dpkg-dev",
    "file": "file",
    "lintian": "lintian",
    "desktop-file-validate": "desktop-file-utils",
    "appstreamcli": "appstream",
}


class Report:
    """Collects failures and tools found missing, and turns them into the exit code."""

    def __init__(self):
        self.failures = []
        self.missing = []

    def have(self, *tools):
        absent = [tool for tool in tools if shutil.which(tool) is None]
        for tool in absent:
            if tool not in self.missing:
                self.missing.append(tool)
        return not absent

    def fail(self, what):
        self.failures.append(what)

    def expect_equal(self, what, actual, expected):
        if actual != expected:
            self.fail(f"{what}: {actual!r}, expected {expected!r}")

    def exit_code(self):
        for failure in self.failures:
            print(f"FAIL: {failure}")
        if self.failures:
            return 1
        if self.missing:
            tools = ", ".join(f"{tool} (Debian package {TOOLS[tool]})" for tool in self.missing)
            print(f"SKIPPED: not installed: {tools}; run scripts/install-deps.sh test")
            return SKIPPED
        return 0


def run(report, what, args, **kwargs):
    """Runs a tool; a non-zero exit is a failure of the check, shown with its output."""
    done = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          stdin=subprocess.DEVNULL, text=True, **kwargs)
    if done.returncode != 0:
        report.fail(f"{what} exited with {done.returncode}:\n{done.stdout.strip()}")
    return done


def check_licences(arguments, report):
    if report.have("reuse"):
        run(report, "reuse lint", ["reuse", "--root", arguments.source, "lint"])


# --- search paths of the binaries ------------------------------------------------------------

ELF_EXECUTABLE, ELF_SHARED = 2, 3


def linked_elf_files(top):
    """Executables and shared libraries under top, by their ELF header; object files and
    static libraries are left out, they have no search path."""
    for directory, _, names in os.walk(top):
        for name in names:
            path = os.path.join(directory, name)
            if os.path.islink(path) or not os.path.isfile(path):
                continue
            with open(path, "rb") as candidate:
                header = candidate.read(18)
            if len(header) < 18 or header[:4] != b"\x7fELF":
                continue
            byteorder = "little" if header[5] == 1 else "big"
            if int.from_bytes(header[16:18], byteorder) in (ELF_EXECUTABLE, ELF_SHARED):
                yield path


def search_path_faults(path):
    """The RUNPATH and RPATH entries of one binary that the loader would resolve against the
    current directory: empty ones and relative ones ($ORIGIN is the binary's own directory)."""
    dynamic = subprocess.run(["readelf", "-d", path], stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, text=True).stdout
    faults = []
    for kind, entries in re.findall(r"\((RUNPATH|RPATH)\)\s+Library \w+: \[(.*)\]", dynamic):
        bad = [entry for entry in entries.split(":")
               if not entry.startswith(("/", "$ORIGIN", "${ORIGIN}"))]
        if bad:
            faults.append(f"{path}: {kind} [{entries}] has {len(bad)} empty or relative "
                          f"entries: {sorted(set(bad))}")
    return faults


def check_runpath(arguments, report):
    if not report.have("readelf"):
        return
    built = list(linked_elf_files(arguments.build_dir))
    if not any(os.path.basename(path) == "zorvelat" for path in built):
        report.fail(f"no zorvelat program under {arguments.build_dir}")
    with tempfile.TemporaryDirectory(prefix="zorvelat-runpath-") as prefix:
        run(report, "cmake --install", [arguments.cmake, "--install", arguments.build_dir,
                                        "--prefix", prefix])
        installed = list(linked_elf_files(prefix))
        if os.path.join(prefix, "bin", "zorvelat") not in installed:
            report.fail("the install step installed no bin/zorvelat")
        for path in built + installed:
            for fault in search_path_faults(path):
                report.fail(fault)
    print(f"checked the search paths of {len(built)} built and {len(installed)} installed "
          "binaries")


# --- the Debian package ----------------------------------------------------------------------

def package_versions(root, app_id):
    """The release version each installed document states, by where it is stated."""
    versions = {}
    with gzip.open(os.path.join(root, "usr/share/doc/zorvelat/changelog.gz"), "rt") as changelog:
        versions["changelog"] = re.match(r"zorvelat \((.*?)\)", changelog.readline()).group(1)
    with gzip.open(os.path.join(root, "usr/share/man/man1/zorvelat.1.gz"), "rt") as page:
        title = next(line for line in page if line.startswith(".TH"))
        versions["manual page"] = re.search(r'"Zorvelat (.*?)"', title).group(1)
    metainfo = ElementTree.parse(os.path.join(root, f"usr/share/metainfo/{app_id}.metainfo.xml"))
    versions["metainfo"] = metainfo.find("releases/release").get("version")
    return versions


# The one address the package names of its own accord: the format of its copyright file.
COPYRIGHT_FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"

# What appstreamcli may still say of the metainfo: the application id keeps its capital letter,
# and AppStream before 1.0 does not know the developer element that 1.0 brought.
# Each with the AppStream version from which on it may no longer come, if any.
KNOWN_NOTES = [(re.compile(r"^P: .*: cid-contains-uppercase-letter "), None),
               (re.compile(r"^I: .*: unknown-tag developer$"), (1, 0))]


def appstream_version():
    done = subprocess.run(["appstreamcli", "--version"], stdout=subprocess.PIPE, text=True)
    found = re.search(r"AppStream version: (\d+)\.(\d+)", done.stdout)
    return tuple(int(part) for part in found.groups()) if found else (0, 0)


def check_contents(report, root, arguments):
    """The files a desktop finds the program by, all under the one application id, in every
    language of the translations, and naming no address but the build's own."""
    app_id = arguments.app_id
    share = os.path.join(root, "usr/share")
    expected = ["usr/bin/zorvelat", "usr/share/man/man1/zorvelat.1.gz",
                "usr/share/doc/zorvelat/copyright", "usr/share/doc/zorvelat/changelog.gz",
                f"usr/share/applications/{app_id}.desktop",
                f"usr/share/metainfo/{app_id}.metainfo.xml",
                f"usr/share/icons/hicolor/scalable/apps/{app_id}.svg",
                f"usr/share/icons/hicolor/symbolic/apps/{app_id}-symbolic.svg"]
    expected += [f"usr/share/icons/hicolor/{size}x{size}/apps/{app_id}.png"
                 for size in (16, 22, 24, 32, 48, 64, 128, 256)]
    expected += [f"usr/share/man/{language}/man1/zorvelat.1.gz"
                 for language in arguments.languages]
    for path in expected:
        if not os.path.isfile(os.path.join(root, path)):
            report.fail(f"the package has no {path}")
    if report.failures:
        return

    with open(os.path.join(share, f"applications/{app_id}.desktop"), encoding="utf-8") as entry:
        fields = dict(line.split("=", 1) for line in entry.read().splitlines()
                      if "=" in line and not line.startswith("#"))
    report.expect_equal("desktop entry Icon", fields.get("Icon"), app_id)
    report.expect_equal("desktop entry Exec", fields.get("Exec"), "zorvelat")
    metainfo_path = os.path.join(share, f"metainfo/{app_id}.metainfo.xml")
    metainfo = ElementTree.parse(metainfo_path)
    report.expect_equal("metainfo id", metainfo.findtext("id"), app_id)
    report.expect_equal("metainfo launchable", metainfo.findtext("launchable"),
                        f"{app_id}.desktop")
    report.expect_equal("metainfo binary", metainfo.findtext("provides/binary"), "zorvelat")

    # Every language in every translated part, and the one set of keywords in both files.
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    for language in ["", *arguments.languages]:
        suffix = f"[{language}]" if language else ""
        for key in ("GenericName", "Comment", "Keywords"):
            if not fields.get(key + suffix):
                report.fail(f"the desktop entry has no {key}{suffix}")
        keywords = [keyword.text for keyword in metainfo.iterfind("keywords/keyword")
                    if keyword.get(lang, "") == language]
        report.expect_equal(f"the desktop entry's Keywords{suffix}",
                            fields.get("Keywords" + suffix), "".join(f"{k};" for k in keywords))
        for part in ("summary", "description/p", "description/ul/li",
                     "releases/release/description/p"):
            if not any(element.get(lang, "") == language for element in metainfo.iterfind(part)):
                report.fail(f"the metainfo has no {part} in {language or 'English'}")

    # No address that the build was not given: nothing made up.
    allowed = {COPYRIGHT_FORMAT, *arguments.address}
    texts = [os.path.join(share, f"applications/{app_id}.desktop"), metainfo_path,
             os.path.join(share, "doc/zorvelat/copyright")]
    named = set()
    for path in texts:
        with open(path, encoding="utf-8") as text:
            named.update(re.findall(r"[a-z]+://[^\s<>\"]+", text.read()))
    for path in ["doc/zorvelat/changelog.gz", "man/man1/zorvelat.1.gz",
                 *(f"man/{language}/man1/zorvelat.1.gz" for language in arguments.languages)]:
        with gzip.open(os.path.join(share, path), "rt", encoding="utf-8") as text:
            named.update(re.findall(r"[a-z]+://[^\s<>\"]+", text.read()))
    for address in sorted(named - allowed):
        report.fail(f"the package names {address}, which the build was not given")

    if report.have("desktop-file-validate"):
        run(report, "desktop-file-validate",
            ["desktop-file-validate", os.path.join(share, f"applications/{app_id}.desktop")])
    if report.have("appstreamcli"):
        done = run(report, "appstreamcli validate",
                   ["appstreamcli", "validate", "--pedantic", "--no-net", metainfo_path])
        version = appstream_version()
        notes = [line for line in done.stdout.splitlines() if re.match(r"^[EWIP]: ", line)]
        left = [note for note in notes
                if not any(pattern.match(note) and (before is None or version < before)
                           for pattern, before in KNOWN_NOTES)]
        if done.returncode == 0 and left:
            report.fail("appstreamcli validate --pedantic: " + "; ".join(left))


def check_package(arguments, report):
    if arguments.sanitized:
        print("SKIPPED: a sanitizer build links the sanitizer runtimes and is no package to "
              "ship; the normal build checks the package")
        return SKIPPED
    if not report.have("dpkg-deb", "dpkg-shlibdeps", "file", "readelf"):
        return report.exit_code()
    with tempfile.TemporaryDirectory(prefix="zorvelat-package-") as work:
        # Built away from the build directory, so that nothing else in it sees a half package.
        run(report, "cpack", [arguments.cpack, "-G", "DEB", "--config",
                              os.path.join(arguments.build_dir, "CPackConfig.cmake"),
                              "-B", work])
        packages = [name for name in os.listdir(work) if name.endswith(".deb")]
        if len(packages) != 1:
            report.fail(f"cpack made {packages or 'no package'}")
            return report.exit_code()
        package = os.path.join(work, packages[0])
        print(f"built {packages[0]}")

        root = os.path.join(work, "root")
        run(report, "dpkg-deb -x", ["dpkg-deb", "-x", package, root])
        control_version = subprocess.run(["dpkg-deb", "--field", package, "Version"],
                                         stdout=subprocess.PIPE, text=True).stdout.strip()
        report.expect_equal("package version", control_version, arguments.version)
        check_contents(report, root, arguments)
        if not report.failures:
            for where, version in package_versions(root, arguments.app_id).items():
                report.expect_equal(f"version in the {where}", version, arguments.version)
        for fault in search_path_faults(os.path.join(root, "usr/bin/zorvelat")):
            report.fail(fault)

        # The README's command, as far as it goes without installing: every dependency found.
        run(report, "apt-get install --simulate",
            ["apt-get", "install", "--simulate", "--no-install-recommends", package],
            env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))
        if report.have("lintian"):
            # As root, which CI is, lintian warns of itself on every run.
            as_root = ["--allow-root"] if os.geteuid() == 0 else []
            done = run(report, "lintian",
                       ["lintian", *as_root, "--fail-on", "error,warning", package])
            print(done.stdout.strip() or "lintian: no tags")
    return report.exit_code()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    checks = parser.add_subparsers(dest="check", required=True)
    licences = checks.add_parser("licences")
    licences.add_argument("--source", required=True)
    runpath = checks.add_parser("runpath")
    runpath.add_argument("--build-dir", required=True)
    runpath.add_argument("--cmake", default="cmake")
    package = checks.add_parser("package")
    package.add_argument("--build-dir", required=True)
    package.add_argument("--cpack", default="cpack")
    package.add_argument("--version", required=True)
    package.add_argument("--app-id", required=True)
    package.add_argument("--languages", nargs="+", required=True)
    package.add_argument("--address", action="append", default=[])
    package.add_argument("--sanitized", action="store_true")
    arguments = parser.parse_args()

    report = Report()
    if arguments.check == "licences":
        check_licences(arguments, report)
    elif arguments.check == "runpath":
        check_runpath(arguments, report)
    else:
        return check_package(arguments, report)
    return report.exit_code()


if __name__ == "__main__":
    sys.exit(main())
