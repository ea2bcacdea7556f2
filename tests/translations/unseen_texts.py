#!/usr/bin/env python3
"""Finds the texts the programs translate at run time that no catalogue holds.

lupdate files every tr()/translate() call whose context and source are string literals, and
tools/translations.py --check makes sure each of those is translated in every catalogue. What
lupdate cannot see is checked here, over the same sources (.cpp, .h of the programs):

- a translate() whose context is chosen at run time: a parameter, a member, anything but a
  string literal or a constant of the file that holds one;
- a tr()/translate() whose source is not a literal: it must take texts marked with
  QT_TR_NOOP/QT_TRANSLATE_NOOP for the very context it translates in;
- a tr() in a class without Q_OBJECT (it runs in the context of the base class, not the one
  lupdate files it under) or outside any class.

A function that hands its own parameter to translate() as the context or the source is
followed to its callers (one level): each caller must give a literal context, and a source
that is a literal the catalogue holds under that context, a mark of that context, or a
variable whose folder marks texts for that context.

The layout scripts (scripts/*.js), which kavdesk runs, translate through their global tr() in the
context "Scripts": every literal text of a tr() and every text marked with QT_TR_NOOP must be in
kavdesk's catalogue under "Scripts"; a tr() of anything else must take a variable or property
whose every assignment in the scripts is marked (tr(category.title) with
title: QT_TR_NOOP("...")), else the text it shows was seen by no catalogue.

What it cannot see: a variable source is taken as marked when a file of its folder marks texts
for the same context; which of those texts the variable holds is not followed (in the scripts:
an assignment of a list is taken as marked when it holds a mark). A context that no rule can
resolve may carry the comment "// translation context: <where its marks are>" on the call's line
or the line before; the check then trusts it.

  unseen_texts.py            exit 1 and list the findings, 0 when there are none
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(TOP, 'tools'))
import scripttexts  # noqa: E402

SHARED = ['common', 'platform', 'kits', 'resources/forms']
PROGRAMS = {'kav': ['kavdesk'] + SHARED, 'wox': ['velmora'] + SHARED}
CATALOGUE = os.path.join(TOP, 'resources', 'translations', '%s_en_GB.ts')
TRUSTED = 'translation context:'


class Source:
    """A file with its comments blanked and its string literals kept apart."""

    def __init__(self, path):
        self.path = path
        self.rel = os.path.relpath(path, TOP)
        with open(path, encoding='utf-8') as f:
            self.raw = f.read()
        self.code, self.literals = self.blank(self.raw)
        # Preprocessor lines are no statements.
        self.code = re.sub(r'^[ \t]*#(?:[^\n]*\\\n)*[^\n]*', lambda m: re.sub(r'[^\n]', ' ', m.group(0)),
                           self.code, flags=re.M)
        self.lines = self.raw.split('\n')

    @staticmethod
    def blank(text):
        out = []
        literals = {}
        i = 0
        n = len(text)
        while i < n:
            c = text[i]
            if text.startswith('//', i):
                j = text.find('\n', i)
                j = n if j < 0 else j
                out.append(' ' * (j - i))
                i = j
            elif text.startswith('/*', i):
                j = text.find('*/', i + 2)
                j = n if j < 0 else j + 2
                out.append(re.sub(r'[^\n]', ' ', text[i:j]))
                i = j
            elif c == '"' and not re.match(r"[\w]'$", text[max(0, i - 2):i]):
                j = i + 1
                value = []
                while j < n and text[j] != '"':
                    if text[j] == '\\' and j + 1 < n:
                        value.append(text[j:j + 2])
                        j += 2
                    else:
                        value.append(text[j])
                        j += 1
                literals[i] = Source.unescape(''.join(value))
                out.append('"' + 'S' * (j - i - 1) + '"')
                i = j + 1
            elif c == "'":
                j = i + 1
                while j < n and text[j] != "'":
                    j += 2 if text[j] == '\\' else 1
                out.append("'" + 'c' * (j - i - 1) + "'")
                i = j + 1
            else:
                out.append(c)
                i += 1
        return ''.join(out), literals

    @staticmethod
    def unescape(value):
        escapes = {'n': '\n', 't': '\t', '\\': '\\', '"': '"', "'": "'", 'r': '\r'}
        return re.sub(r'\\(.)', lambda m: escapes.get(m.group(1), m.group(0)), value)

    def line_of(self, pos):
        return self.code.count('\n', 0, pos) + 1

    def literal(self, start, end):
        """The value of an argument made only of string literals, else None."""
        text = self.code[start:end]
        if not re.fullmatch(r'\s*("S*"\s*)+', text):
            return None
        return ''.join(self.literals[start + m.start()] for m in re.finditer(r'"S*"', text))

    def trusted(self, pos):
        line = self.line_of(pos)
        return any(TRUSTED in self.lines[k - 1] for k in (line, line - 1) if k >= 1)


def matching(code, open_pos):
    depth = 0
    for i in range(open_pos, len(code)):
        if code[i] in '([{':
            depth += 1
        elif code[i] in ')]}':
            depth -= 1
            if depth == 0:
                return i
    return len(code)


def arguments(code, open_pos):
    """[(start, end)] of the top-level arguments of the call whose '(' is at open_pos."""
    close = matching(code, open_pos)
    spans = []
    depth = 0
    start = open_pos + 1
    for i in range(open_pos + 1, close):
        if code[i] in '([{':
            depth += 1
        elif code[i] in ')]}':
            depth -= 1
        elif code[i] == ',' and depth == 0:
            spans.append((start, i))
            start = i + 1
    if code[start:close].strip():
        spans.append((start, close))
    return spans


class Blocks:
    """For every position: the class whose context tr() takes there, and the enclosing function."""

    @staticmethod
    def head(code, i):
        """The text before the brace at i back to the statement's start: balanced groups and
        the open parentheses of a call the brace is an argument of are part of it."""
        j = i - 1
        depth = 0
        while j >= 0:
            c = code[j]
            # A closing brace at statement level ends the statement before, unless it closes a
            # member's brace initialiser ("a{1}, b{2} {").
            if c == '}' and depth == 0 and not re.match(r'\s*[,{]', code[j + 1:j + 40]):
                break
            if c in ')]}':
                depth += 1
            elif c in '([{':
                if depth:
                    depth -= 1
                elif c == '{':
                    break
            elif c == ';' and depth == 0:
                break
            j -= 1
        return j + 1, re.sub(r'\s+', ' ', code[j + 1:i]).strip()

    def __init__(self, source):
        code = source.code
        self.spans = []  # (open, close, class name or None, (function, parameters, class) or None)
        stack = [(None, None)]
        opens = []
        for i, c in enumerate(code):
            if c == '{':
                head_start, head = self.head(code, i)
                cls, func = stack[-1]
                m = re.match(r'(?:template ?<[^>]*> ?)?(?:class|struct) (?:\w+ )*?(\w+)\b(?! ?\()', head)
                if m:
                    cls, func = m.group(1), None
                elif head.startswith(('namespace', 'extern', 'enum')):
                    pass
                elif func is None:
                    fm = re.match(r'(?:[\w:<>,*&~ ]*[ *&])?(?:(\w+)::)?(~?\w+) ?\(', head)
                    if fm and fm.group(2) not in ('if', 'for', 'while', 'switch', 'catch', 'return'):
                        if fm.group(1):
                            cls = fm.group(1)
                        close = matching(head, fm.end() - 1)
                        func = (fm.group(2), head[fm.end():close], fm.group(1))
                        # A constructor's initialisers belong to it.
                        self.spans.append((head_start, i, cls, func))
                stack.append((cls, func))
                opens.append(i)
            elif c == '}' and opens:
                cls, func = stack.pop()
                self.spans.append((opens.pop(), i, cls, func))

    def at(self, pos):
        best = (None, None)
        width = None
        for start, end, cls, func in self.spans:
            if start < pos < end and (width is None or end - start < width):
                best, width = (cls, func), end - start
        return best


def parameters(func):
    """The parameter names of a function header's parameter list."""
    names = []
    for part in func[1].split(','):
        part = part.split('=')[0].strip()
        m = re.search(r'(\w+)\s*(?:\[\s*\])?$', part)
        if m:
            names.append(m.group(1))
    return names


def read_catalogue(program):
    held = set()
    path = CATALOGUE % program
    if not os.path.exists(path):
        return held
    for context in ET.parse(path).getroot().findall('context'):
        name = context.findtext('name')
        for message in context.findall('message'):
            held.add((name, message.findtext('source')))
    return held


def short(context):
    return context.split('::')[-1] if context else context


class Check:
    def __init__(self):
        self.findings = []
        self.files = {}
        for program, folders in PROGRAMS.items():
            for folder in folders:
                for base, _, names in os.walk(os.path.join(TOP, folder)):
                    for name in sorted(names):
                        if name.endswith(('.cpp', '.h')):
                            path = os.path.join(base, name)
                            self.files.setdefault(path, set()).add(program)
        self.sources = {p: Source(p) for p in sorted(self.files)}
        self.blocks = {p: Blocks(s) for p, s in self.sources.items()}
        self.catalogues = {p: read_catalogue(p) for p in PROGRAMS}
        # The context tr() takes in a class: its own name with Q_OBJECT, the one it declares
        # with Q_DECLARE_TR_FUNCTIONS; none else (tr() then is the base class's).
        self.tr_contexts = {}
        for source in self.sources.values():
            for m in re.finditer(r'\b(?:class|struct)\s+(?:\w+\s+)*?(\w+)\s*(?::[^{;]*)?\{', source.code):
                body_end = matching(source.code, m.end() - 1)
                body = source.code[m.end():body_end]
                # Of this class, not of a class nested in it.
                body = re.sub(r'\{[^{}]*\}', '', body)
                declared = re.search(r'\bQ_DECLARE_TR_FUNCTIONS\s*\(\s*([\w:]+)\s*\)', body)
                if declared:
                    self.tr_contexts[m.group(1)] = short(declared.group(1))
                elif re.search(r'\bQ_OBJECT\b', body):
                    self.tr_contexts[m.group(1)] = m.group(1)
        self.marks = {}  # path -> set of contexts marked there
        for path, source in self.sources.items():
            for m in re.finditer(r'\bQT_TRANSLATE_NOOP\s*\(', source.code):
                args = arguments(source.code, m.end() - 1)
                context = source.literal(*args[0]) if args else None
                if context:
                    self.marks.setdefault(path, set()).add(short(context))
            for m in re.finditer(r'\bQT_TR_NOOP\s*\(', source.code):
                cls, _ = self.blocks[path].at(m.start())
                if cls:
                    self.marks.setdefault(path, set()).add(cls)
                else:
                    self.report(source, m.start(), 'QT_TR_NOOP outside a class: no context')

    def report(self, source, pos, what):
        if not source.trusted(pos):
            self.findings.append('%s:%d: %s' % (source.rel, source.line_of(pos), what))

    def neighbours(self, path):
        """The files beside it: its folder."""
        folder = os.path.dirname(path)
        return [p for p in self.sources if os.path.dirname(p) == folder]

    def marked_beside(self, path, context):
        return any(short(context) in self.marks.get(p, set()) for p in self.neighbours(path))

    def held(self, path, context, text):
        return all((context, text) in self.catalogues[p] or
                   any(short(c) == short(context) and s == text for c, s in self.catalogues[p])
                   for p in self.files[path])

    def source_argument(self, path, span, context, where):
        """Checks a text given to a translation in the context; where: the call for messages."""
        source = self.sources[path]
        text = source.literal(*span)
        expression = source.code[span[0]:span[1]].strip()
        if text is not None:
            if not self.held(path, context, text):
                self.report(source, span[0], '%s: "%s" is in no catalogue under "%s"' % (where, text, context))
            return
        m = re.fullmatch(r'QT_TRANSLATE_NOOP\s*\((.*)\)', expression, re.S)
        if m:
            inner = arguments(source.code, span[0] + source.code[span[0]:].index('('))
            marked = source.literal(*inner[0])
            if short(marked) != short(context):
                self.report(source, span[0], '%s: text marked for "%s" but translated in "%s"' % (where, marked, context))
            return
        if re.fullmatch(r'QT_TR_NOOP\s*\((.*)\)', expression, re.S):
            cls, _ = self.blocks[path].at(span[0])
            if short(cls) != short(context):
                self.report(source, span[0], '%s: text marked for "%s" but translated in "%s"' % (where, cls, context))
            return
        if not self.marked_beside(path, context):
            self.report(source, span[0], '%s: source "%s" chosen at run time, and no text is marked for "%s" beside it'
                        % (where, expression, context))

    def constant(self, source, name):
        m = re.search(r'\b' + re.escape(name) + r'\s*(?:\[\s*\])?\s*=\s*("S*")\s*;', source.code)
        return source.literals[m.start(1)] if m else None

    def forwarded(self, path, func, positions, where):
        """Follows a function that hands its parameters on to a translation to its callers.

        positions: {'context': (index or None, literal context), 'source': index}."""
        name = func[0]
        found = False
        # A member, or a free function its header declares, is called from anywhere; a helper
        # of the file only there.
        declared = re.compile(r'\b' + re.escape(name) + r'\s*\(')
        header = os.path.splitext(path)[0] + '.h'
        public = func[2] or path.endswith('.h') or (header in self.sources and declared.search(self.sources[header].code))
        for other, source in self.sources.items():
            if not public and other != path:
                continue
            for m in re.finditer(r'(?<![\w.>:])(?:\w+::)*' + re.escape(name) + r'\s*\(', source.code):
                cls, enclosing = self.blocks[other].at(m.start())
                head = source.code[max(0, m.start() - 80):m.start()]
                if enclosing and enclosing[0] == name:
                    continue
                if re.search(r'(?:\w[\w:<>*&\s]*\s)$', head) and re.search(r'[\w>*&]\s+$', head) \
                        and not re.search(r'(?:return|=|\(|,|<<|\?|:)\s*$', head):
                    continue  # a declaration or definition
                args = arguments(source.code, m.end() - 1)
                index, context = positions['context']
                if index is not None:
                    if index >= len(args):
                        continue
                    context = source.literal(*args[index])
                    if context is None:
                        name_arg = source.code[args[index][0]:args[index][1]].strip()
                        context = self.constant(source, name_arg) if re.fullmatch(r'\w+', name_arg) else None
                    if context is None:
                        self.report(source, args[index][0], '%s (via %s): context chosen at run time' % (where, name))
                        continue
                found = True
                given = positions['source']
                if isinstance(given, str):
                    if not self.held(other, context, given):
                        self.report(source, m.start(), '%s (via %s): "%s" is in no catalogue under "%s"'
                                    % (where, name, given, context))
                elif given < len(args):
                    self.source_argument(other, args[given], context, '%s (via %s)' % (where, name))
        return found

    def translation(self, path, pos, open_pos, context_span, source_span):
        source = self.sources[path]
        where = 'translate()'
        cls, func = self.blocks[path].at(pos)
        params = parameters(func) if func else []
        context = source.literal(*context_span)
        context_index = None
        if context is None:
            expression = source.code[context_span[0]:context_span[1]].strip()
            if re.fullmatch(r'\w+', expression) and expression in params:
                context_index = params.index(expression)
            elif re.fullmatch(r'\w+', expression):
                context = self.constant(source, expression)
            if context is None and context_index is None:
                self.report(source, pos, '%s: context "%s" chosen at run time' % (where, expression))
                return
        self.checked_source(path, pos, source_span, context, context_index, params, func, where)

    def checked_source(self, path, pos, span, context, context_index, params, func, where):
        source = self.sources[path]
        expression = source.code[span[0]:span[1]].strip()
        if re.fullmatch(r'\w+', expression) and expression in params:
            if source.trusted(pos):
                return
            if not self.forwarded(path, func, {'context': (context_index, context),
                                               'source': params.index(expression)}, where):
                self.report(source, pos, '%s: source "%s" comes from callers that were not found' % (where, expression))
            return
        if context_index is not None:
            text = source.literal(*span)
            if text is None:
                self.report(source, pos, '%s: context is a parameter and the source "%s" a variable' % (where, expression))
            elif not self.forwarded(path, func, {'context': (context_index, None), 'source': text}, where):
                self.report(source, pos, '%s: context of "%s" comes from callers that were not found' % (where, text))
            return
        self.source_argument(path, span, context, where)

    def run(self):
        for path, source in self.sources.items():
            code = source.code
            for m in re.finditer(r'(?:\b(?:QCoreApplication|QApplication|QGuiApplication)::|\bqApp->)translate\s*\(',
                                 code):
                args = arguments(code, m.end() - 1)
                if len(args) >= 2:
                    self.translation(path, m.start(), m.end() - 1, args[0], args[1])
            for m in re.finditer(r'(?<![\w.>])(?:((?:\w+::)*\w+)::)?tr\s*\(', code):
                if code[max(0, m.start() - 8):m.start()].rstrip().endswith('define'):
                    continue
                args = arguments(code, m.end() - 1)
                if not args:
                    continue
                explicit = m.group(1)
                cls, func = self.blocks[path].at(m.start())
                owner = short(explicit) if explicit else cls
                if explicit and explicit.startswith('Q'):
                    continue  # Qt's own class
                if owner is None:
                    self.report(source, m.start(), 'tr() outside a class: no context')
                    continue
                context = self.tr_contexts.get(owner)
                if context is None:
                    self.report(source, m.start(), 'tr() in "%s", a class without Q_OBJECT: translated in its base '
                                'class\'s context' % owner)
                    continue
                if source.literal(*args[0]) is not None:
                    continue  # lupdate files it; tools/translations.py --check sees it translated
                params = parameters(func) if func else []
                self.checked_source(path, m.start(), args[0], context, None, params, func, 'tr()')
        return self.findings


def script_assignments(toks, name, property):
    """[(line, value tokens)] of every assignment to the property name ("name: ..." in an object,
    "x.name = ...") or, when property is false, to the variable name ("var name = ...",
    "name = ...") in a script."""
    found = []
    for k, t in enumerate(toks):
        if t.kind != 'name' or t.text != name or k + 1 >= len(toks):
            continue
        following = toks[k + 1]
        if following.kind != 'punct' or following.text not in ('=', ':'):
            continue
        if following.text == '=' and k + 2 < len(toks) and toks[k + 2].kind == 'punct' and toks[k + 2].text == '=':
            continue
        before = toks[k - 1] if k > 0 else None
        member = before is not None and before.kind == 'punct' and before.text == '.'
        if following.text == ':':
            # A property of an object, not the ":" of a ?: expression.
            if not property or not (before is not None and before.kind == 'punct' and before.text in '{,'):
                continue
        elif member != property:
            continue
        value = []
        depth = 0
        for v in toks[k + 2:]:
            if v.kind == 'punct' and v.text in '([{':
                depth += 1
            elif v.kind == 'punct' and v.text in ')]}':
                if depth == 0:
                    break
                depth -= 1
            elif v.kind == 'punct' and v.text in ',;' and depth == 0:
                break
            value.append(v)
        found.append((t.line, value))
    return found


def check_scripts(catalogue):
    """The findings of the layout scripts against kavdesk's catalogue."""
    findings = []
    files = {path: scripttexts.read_tokens(path) for path in scripttexts.script_files(TOP)}
    held = {source for context, source in catalogue if context == scripttexts.CONTEXT}

    def where(path, line):
        return '%s:%d' % (os.path.relpath(path, TOP), line)

    for path, line, source, _ in scripttexts.messages(TOP):
        if source not in held:
            findings.append('%s: tr(): "%s" is in no catalogue under "%s"' % (where(path, line), source, scripttexts.CONTEXT))
    for path, toks in files.items():
        for k, args in scripttexts.calls(toks, 'tr'):
            if not args or len(args) > 2:
                findings.append('%s: tr() takes a text and at most a disambiguation' % where(path, toks[k].line))
                continue
            if len(args) == 2 and scripttexts.literal(args[1]) is None:
                findings.append('%s: tr(): disambiguation chosen at run time' % where(path, toks[k].line))
            if scripttexts.literal(args[0]) is not None:
                continue
            expression = ''.join(t.text for t in args[0])
            # The variable or property the text comes from: the last name before any index.
            names = list(args[0])
            while names and names[-1].kind == 'punct' and names[-1].text == ']':
                depth = 0
                while names:
                    t = names.pop()
                    if t.kind == 'punct' and t.text == ']':
                        depth += 1
                    elif t.kind == 'punct' and t.text == '[':
                        depth -= 1
                        if depth == 0:
                            break
            if not names or names[-1].kind != 'name' or \
                    any(t.kind not in ('name',) and not (t.kind == 'punct' and t.text == '.') for t in names):
                findings.append('%s: tr(): source "%s" chosen at run time' % (where(path, toks[k].line), expression))
                continue
            name = names[-1].text
            property = len(names) > 1
            assignments = [(p, line, value) for p, other in files.items()
                           for line, value in script_assignments(other, name, property)]
            if not assignments:
                findings.append('%s: tr(): source "%s": no assignment of "%s" in the scripts'
                                % (where(path, toks[k].line), expression, name))
            for other, line, value in assignments:
                if not any(t.kind == 'name' and t.text == scripttexts.MARK for t in value):
                    findings.append('%s: tr(): source "%s": the text given to "%s" at %s is not marked with %s'
                                    % (where(path, toks[k].line), expression, name, where(other, line), scripttexts.MARK))
    return findings


def main():
    findings = Check().run()
    findings += check_scripts(read_catalogue('kav'))
    for finding in sorted(set(findings)):
        print(finding.replace('\n', '\\n'))
    print('%d translated texts that no catalogue holds or that the check cannot place' % len(set(findings)))
    return 1 if findings else 0


if __name__ == '__main__':
    sys.exit(main())
