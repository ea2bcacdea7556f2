"""The translatable texts of the layout scripts (scripts/*.js).

The scripts translate through their global tr(text[, disambiguation]) in the context "Scripts".
A text that reaches tr() through a variable is marked where it is written, with
QT_TR_NOOP("...") (common.js defines it: it returns its text unchanged). Both tools/translations.py
(which puts the texts into kavdesk's catalogues) and tests/translations/unseen_texts.py (which
finds texts no catalogue holds) read the scripts through this module.
"""
import os
import re

CONTEXT = 'Scripts'
MARK = 'QT_TR_NOOP'
FOLDER = 'scripts'

# After these a "/" starts a regular expression, not a division.
_REGEX_AFTER_PUNCT = set('(,=:[!&|?{};+-*%<>~^')
_REGEX_AFTER_WORD = {'return', 'typeof', 'case', 'in', 'of', 'new', 'delete', 'void', 'throw', 'else', 'do'}
_ESCAPES = {'n': '\n', 't': '\t', 'r': '\r', 'b': '\b', 'f': '\f', 'v': '\v', '0': '\0'}


class Token:
    def __init__(self, kind, text, value, line):
        self.kind = kind  # 'name', 'string', 'number', 'regex', 'punct'
        self.text = text
        self.value = value
        self.line = line

    def __repr__(self):
        return 'Token(%s, %r, %d)' % (self.kind, self.text, self.line)


def _string_value(body):
    out = []
    i = 0
    while i < len(body):
        c = body[i]
        if c != '\\' or i + 1 >= len(body):
            out.append(c)
            i += 1
            continue
        nxt = body[i + 1]
        if nxt == 'u' and re.match(r'[0-9a-fA-F]{4}', body[i + 2:i + 6]):
            out.append(chr(int(body[i + 2:i + 6], 16)))
            i += 6
        elif nxt == 'x' and re.match(r'[0-9a-fA-F]{2}', body[i + 2:i + 4]):
            out.append(chr(int(body[i + 2:i + 4], 16)))
            i += 4
        elif nxt == '\n':
            i += 2
        else:
            out.append(_ESCAPES.get(nxt, nxt))
            i += 2
    return ''.join(out)


def tokens(text):
    """The tokens of a script: comments dropped, strings with their values."""
    result = []
    i = 0
    line = 1
    n = len(text)
    while i < n:
        c = text[i]
        if c == '\n':
            line += 1
            i += 1
        elif c.isspace():
            i += 1
        elif text.startswith('//', i):
            j = text.find('\n', i)
            i = n if j < 0 else j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
            line += text.count('\n', i, j)
            i = j
        elif c in '"\'`':
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == '\\' else 1
            body = text[i + 1:j]
            result.append(Token('string', text[i:j + 1], _string_value(body), line))
            line += body.count('\n')
            i = j + 1
        elif c == '/':
            last = result[-1] if result else None
            regex = last is None or (last.kind == 'punct' and last.text in _REGEX_AFTER_PUNCT) \
                or (last.kind == 'name' and last.text in _REGEX_AFTER_WORD)
            if regex:
                j = i + 1
                in_class = False
                while j < n and text[j] != '\n' and (text[j] != '/' or in_class):
                    if text[j] == '\\':
                        j += 1
                    elif text[j] == '[':
                        in_class = True
                    elif text[j] == ']':
                        in_class = False
                    j += 1
                j += 1
                while j < n and (text[j].isalnum() or text[j] == '_'):
                    j += 1
                result.append(Token('regex', text[i:j], None, line))
                i = j
            else:
                result.append(Token('punct', c, None, line))
                i += 1
        elif c.isalpha() or c in '_$':
            m = re.match(r'[\w$]+', text[i:])
            result.append(Token('name', m.group(0), None, line))
            i += len(m.group(0))
        elif c.isdigit():
            m = re.match(r'[0-9a-fA-FxX.eE]+', text[i:])
            result.append(Token('number', m.group(0), None, line))
            i += len(m.group(0))
        else:
            result.append(Token('punct', c, None, line))
            i += 1
    return result


def _close(toks, open_index):
    depth = 0
    for k in range(open_index, len(toks)):
        t = toks[k]
        if t.kind == 'punct' and t.text in '([{':
            depth += 1
        elif t.kind == 'punct' and t.text in ')]}':
            depth -= 1
            if depth == 0:
                return k
    return len(toks)


def split_arguments(toks, open_index):
    """[[tokens] per argument] of the call whose "(" is toks[open_index]."""
    close = _close(toks, open_index)
    args = []
    current = []
    depth = 0
    for t in toks[open_index + 1:close]:
        if t.kind == 'punct' and t.text in '([{':
            depth += 1
        elif t.kind == 'punct' and t.text in ')]}':
            depth -= 1
        if t.kind == 'punct' and t.text == ',' and depth == 0:
            args.append(current)
            current = []
        else:
            current.append(t)
    if current:
        args.append(current)
    return args


def literal(arg):
    """The value of an argument made only of string literals joined by "+", else None."""
    if not arg or len(arg) % 2 == 0:
        return None
    for k, t in enumerate(arg):
        if k % 2 == 0 and t.kind != 'string':
            return None
        if k % 2 == 1 and not (t.kind == 'punct' and t.text == '+'):
            return None
    return ''.join(t.value for t in arg[::2])


def calls(toks, name):
    """(index, arguments) of every call of the global function name (not a member)."""
    for k, t in enumerate(toks):
        if t.kind != 'name' or t.text != name or k + 1 >= len(toks):
            continue
        if toks[k + 1].kind != 'punct' or toks[k + 1].text != '(':
            continue
        if k > 0 and toks[k - 1].kind == 'punct' and toks[k - 1].text == '.':
            continue
        if k > 0 and toks[k - 1].kind == 'name' and toks[k - 1].text == 'function':
            continue
        yield k, split_arguments(toks, k + 1)


def script_files(top):
    folder = os.path.join(top, FOLDER)
    if not os.path.isdir(folder):
        return []
    return [os.path.join(folder, name) for name in sorted(os.listdir(folder)) if name.endswith('.js')]


def read_tokens(path):
    with open(path, encoding='utf-8') as f:
        return tokens(f.read())


def messages(top):
    """[(path, line, source, disambiguation or None)] of every tr() with a literal text and of
    every text marked with QT_TR_NOOP, in file and line order."""
    found = []
    for path in script_files(top):
        toks = read_tokens(path)
        for k, args in calls(toks, 'tr'):
            source = literal(args[0]) if args else None
            if source is None:
                continue
            disambiguation = literal(args[1]) if len(args) > 1 else None
            found.append((path, toks[k].line, source, disambiguation))
        for k, args in calls(toks, MARK):
            source = literal(args[0]) if len(args) == 1 else None
            if source is not None:
                found.append((path, toks[k].line, source, None))
    found.sort(key=lambda m: (m[0], m[1]))
    return found
