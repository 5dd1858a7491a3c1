#!/usr/bin/env python3
"""Every command the README shows works as written.

The commands are the lines of its ```sh blocks and the inline `make ...` and `tumblekin ...`
spans. For each:
  - every project file it names is there (tests/..., desktop/..., web/...);
  - `make TARGET VAR=VALUE` is a target that a dry run accepts, and the dry run uses each VALUE;
  - `tumblekin` runs as written when it plays headless, plays the monkey, prints its help or
    checks a folder (with this build's program and asset pack in place of the README's
    build/...), and exits 0; in a window, or with placeholders (N, SEED, DIR), only its options
    are checked against `tumblekin --help`;
  - a project script (tests/web/browser_test.py) takes the options it is given;
    `cmake --build ... --target T` names a target that a CMakeLists.txt defines; other programs
    of the build are only held to the files they name.

Usage: readme_commands.py --source DIR --tumblekin PROGRAM --assets DIR --work DIR
"""

import argparse
import os
import re
import shlex
import subprocess
import sys

RUNNABLE_MODES = ('--headless', '--monkey', '--help', '--check-assets')


def commands_of(readme):
    """(line number, command) for every command the README shows."""
    found = []
    lines = readme.split('\n')
    in_block, pending, start = False, '', 0
    for number, line in enumerate(lines, 1):
        if line.startswith('```'):
            in_block = line.strip() == '```sh'
            continue
        if in_block:
            text = line.split(' #', 1)[0].rstrip() if not line.startswith('#') else ''
            if not pending:
                start = number
            if text.endswith('\\'):
                pending += text[:-1] + ' '
                continue
            command = (pending + text).strip()
            pending = ''
            if command:
                found.append((start, command))
        else:
            for span in re.findall(r'`([^`]+)`', line):
                if re.match(r'(make|tumblekin) ', span + ' '):
                    found.append((number, span))
    return found


def is_placeholder(word):
    """N, SEED, DIR, OUT/monkey-SEED.tks, $ANDROID_NDK/...: words to be filled in by a reader."""
    return '$' in word or re.search(r'(^|[/=-])[A-Z][A-Z0-9_]*([./-]|$)', word) is not None


class Checker:
    def __init__(self, args):
        self.source = os.path.abspath(args.source)
        self.program = args.tumblekin
        self.assets = args.assets
        self.work = args.work
        self.failures = []
        self.top_folders = {name for name in os.listdir(self.source)
                            if os.path.isdir(os.path.join(self.source, name))
                            and not name.startswith(('.', 'build'))}
        self.help = self.run([self.program, '--help']).stdout

    def fail(self, line, command, why):
        self.failures.append(f'README.md:{line}: {command}\n    {why}')

    def run(self, argv, **kwargs):
        env = dict(os.environ, SDL_VIDEODRIVER='dummy', SDL_AUDIODRIVER='dummy')
        return subprocess.run(argv, cwd=self.source, env=env, capture_output=True, text=True,
                              timeout=600, **kwargs)

    def check(self, line, command):
        words = shlex.split(command)
        while words and re.match(r'[A-Z_]+=', words[0]):  # VAR=value before the program
            words.pop(0)
        if not words:
            return
        self.check_files(line, command, words)
        program = words[0]
        if program == 'make':
            self.check_make(line, command, words[1:])
        elif os.path.basename(program) == 'tumblekin':
            self.check_tumblekin(line, command, words)
        elif program == 'cmake':
            self.check_cmake(line, command, words)
        elif program.split('/', 1)[0] in self.top_folders:
            self.check_script_options(line, command, words)

    def check_files(self, line, command, words):
        for word in words:
            value = word.split('=', 1)[-1]
            first = value.split('/', 1)[0]
            if '/' in value and first in self.top_folders and not is_placeholder(value):
                if not os.path.exists(os.path.join(self.source, value)):
                    self.fail(line, command, f'{value}: there is no such file')

    def check_make(self, line, command, words):
        targets = [w for w in words if '=' not in w]
        settings = [w for w in words if '=' in w and not is_placeholder(w)]
        dry = self.run(['make', '-n', '--no-print-directory'] + words)
        if dry.returncode != 0:
            self.fail(line, command, 'make -n fails: ' + dry.stderr.strip()[-300:])
            return
        for setting in settings:
            value = setting.split('=', 1)[1]
            if value not in dry.stdout:
                self.fail(line, command, f'the dry run of make {" ".join(targets)} never uses '
                                         f'{setting}')

    def check_tumblekin(self, line, command, words):
        options = [w for w in words[1:] if w.startswith('--')]
        for option in options:
            if option not in self.help:
                self.fail(line, command, f'{option}: tumblekin --help does not know it')
        runnable = any(o in RUNNABLE_MODES for o in options)
        if not runnable or any(is_placeholder(w) for w in words[1:]):
            return
        argv = [self.program] + [self.here(w) for w in words[1:]]
        result = self.run(argv)
        if result.returncode != 0:
            self.fail(line, command, f'exit status {result.returncode}: '
                                     + (result.stderr.strip() or result.stdout.strip())[-400:])

    def here(self, word):
        """The README's build folders and scratch folders, for this test's own."""
        if re.fullmatch(r'build[^/]*/assets/?', word):
            return self.assets
        if word.startswith('/tmp/'):
            return os.path.join(self.work, word[len('/tmp/'):])
        return word

    def check_cmake(self, line, command, words):
        if '--target' not in words:
            return
        target = words[words.index('--target') + 1]
        pattern = re.compile(r'add_(library|executable|custom_target)\(\s*' + re.escape(target)
                             + r'[\s)]')
        for folder, _, files in os.walk(self.source):
            if os.path.basename(folder).startswith(('build', '.')):
                continue
            if 'CMakeLists.txt' in files:
                with open(os.path.join(folder, 'CMakeLists.txt'), encoding='utf-8') as f:
                    if pattern.search(f.read()):
                        return
        self.fail(line, command, f'no CMakeLists.txt defines the target {target}')

    def check_script_options(self, line, command, words):
        with open(os.path.join(self.source, words[0]), encoding='utf-8') as f:
            text = f.read()
        for option in (w for w in words[1:] if w.startswith('--')):
            if f"'{option}'" not in text and f'"{option}"' not in text:
                self.fail(line, command, f'{words[0]} takes no option {option}')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--source', required=True)
    parser.add_argument('--tumblekin', required=True)
    parser.add_argument('--assets', required=True)
    parser.add_argument('--work', required=True)
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    with open(os.path.join(args.source, 'README.md'), encoding='utf-8') as f:
        commands = commands_of(f.read())
    checker = Checker(args)
    for line, command in commands:
        print(f'README.md:{line}: {command}')
        checker.check(line, command)
    for failure in checker.failures:
        print('FAILED ' + failure)
    print(f'{len(commands)} commands, {len(checker.failures)} failures')
    return 1 if checker.failures or not commands else 0


if __name__ == '__main__':
    sys.exit(main())
