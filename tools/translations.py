#!/usr/bin/env python3
"""Makes the programs' translation sources resources/translations/{kav,wox}_<lang>.ts.

lupdate collects the German source texts of each program; every message is then filled from
the dictionaries (kav_*: kav.tsv; wox_*: wox.tsv first, then kav.tsv for the shared texts) and
marked finished. Texts without a translation are listed and stay unfinished; the exit code is
then 1.

Dictionary lines: German source <TAB> en_GB <TAB> es [<TAB> en_US], UTF-8; "#" starts a comment
line; inside a field "\\n" is a newline, "\\t" a tab and "\\\\" a backslash. Without an en_US
field the American text is the British one respelt (colour -> color, centre -> center ...).

German, the source language, has a catalogue of its own ({kav,wox}_de.ts) with only the few
texts whose source is not what a German user reads (plural forms among them): de.tsv holds
them as German source <TAB> German text.

The layout scripts (scripts/*.js, run by kavdesk) translate in the context "Scripts": their
tr() texts and the texts marked with QT_TR_NOOP (tools/scripttexts.py reads them) join kavdesk's
catalogues beside what lupdate collects.

Plural forms: a source written with %n and translated through tr() with a count (numerus) gets
its forms in one field, singular first, separated by "||" (also in de.tsv); such an entry may
stand beside a plain one of the same source ("Personen" alone as a title, after a count as a unit).

  tools/translations.py            write the .ts files
  tools/translations.py --check    write nothing; fail when a committed .ts file is missing,
                                   out of date (code or dictionary changed) or has an
                                   unfinished entry
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

import scripttexts

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(TOP, 'resources', 'translations')
LANGUAGES = ['en_GB', 'en_US', 'es']
# The source language's own catalogue and its dictionary.
SOURCE_LANGUAGE = 'de'
SOURCE_DICTIONARY = 'de.tsv'
# Plural forms of the catalogues' languages (English, Spanish and German: one and other).
PLURAL_FORMS = 2
PLURAL_SEPARATOR = '||'
SHARED = ['common', 'platform', 'kits', 'resources/forms']
PROGRAMS = {
    'kav': {'sources': ['kavdesk'] + SHARED, 'dictionaries': ['kav.tsv'], 'scripts': True},
    'wox': {'sources': ['velmora'] + SHARED, 'dictionaries': ['wox.tsv', 'kav.tsv'], 'scripts': False},
}

# The product names of each language: a translation names only those of its own language
# (a German name in an English text, or the English one in a Spanish text, is a slip).
PRODUCT_NAMES = {
    'de': ['Ostrand', 'Rarovoriv'],
    'en_GB': ['Ostrel'],
    'en_US': ['Ostrel'],
    'es': ['Ostrano'],
}

# English words that slipped into German source texts, and the German word the source says instead:
# a source text is what a German user reads, so none of them may stand in one.
ENGLISH_IN_SOURCE = {'Working Copy': 'Arbeitskopie'}

# British spellings and their American forms, matched as whole words or word stems.
AMERICAN = [
    (r'colour', 'color'), (r'centre', 'center'), (r'centred', 'centered'), (r'licence', 'license'),
    (r'cancelled', 'canceled'), (r'cancelling', 'canceling'), (r'labelled', 'labeled'),
    (r'labelling', 'labeling'), (r'modelling', 'modeling'), (r'travelled', 'traveled'),
    (r'behaviour', 'behavior'), (r'honour', 'honor'), (r'colourful', 'colorful'), (r'favourite', 'favorite'), (r'labour', 'labor'),
    (r'neighbour', 'neighbor'), (r'catalogue', 'catalog'), (r'dialogue', 'dialog'),
    (r'grey', 'gray'), (r'metre', 'meter'), (r'litre', 'liter'), (r'programme', 'program'),
    (r'analyse', 'analyze'), (r'analysed', 'analyzed'), (r'storeys', 'stories'), (r'storey', 'story'),
    (r'fulfil', 'fulfill'), (r'enrol', 'enroll'), (r'judgement', 'judgment'), (r'tonne', 'ton'), (r'aluminium', 'aluminum'), (r'plasterboard', 'drywall'),
]
# -ise/-isation verbs and nouns.
ISE_STEMS = ['organ', 'reorgan', 'critic', 'sympath', 'general', 'digit', 'personal', 'equal', 'recogn', 'real', 'custom', 'minim', 'maxim', 'synchron', 'optim', 'initial',
             'author', 'categor', 'priorit', 'standard', 'summar', 'normal', 'util', 'apolog', 'emphas',
             'special', 'local', 'final', 'visual', 'capital', 'serial', 'character', 'memor', 'item']


def american(text):
    def keep_case(word, new):
        if word.isupper():
            return new.upper()
        if word[:1].isupper():
            return new[:1].upper() + new[1:]
        return new

    for british, us in AMERICAN:
        text = re.sub(r'\b' + british + r'(s?)\b',
                      lambda m, us=us: keep_case(m.group(0), us) + m.group(1), text, flags=re.IGNORECASE)
    stems = '|'.join(ISE_STEMS)
    text = re.sub(r'\b(' + stems + r')is(e|ed|es|ing|ation|ations|er|ers)\b',
                  lambda m: m.group(1) + 'iz' + m.group(2), text, flags=re.IGNORECASE)
    return text


def unescape(field):
    out = []
    i = 0
    while i < len(field):
        c = field[i]
        if c == '\\' and i + 1 < len(field):
            nxt = field[i + 1]
            out.append({'n': '\n', 't': '\t', '\\': '\\'}.get(nxt, '\\' + nxt))
            i += 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def read_dictionary(path, problems):
    """{(source, plural): {'en_GB':…, 'en_US':…, 'es':…}} of one dictionary file; a source may
    have an entry of plural forms beside its plain one (a unit after a count, a title alone)."""
    entries = {}
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            fields = line.split('\t')
            where = '%s:%d' % (os.path.relpath(path, TOP), number)
            if len(fields) not in (3, 4) or not all(fields[1:]):
                problems.append('%s: expected source, en_GB, es [, en_US]' % where)
                continue
            source = unescape(fields[0])
            row = {'en_GB': unescape(fields[1]), 'es': unescape(fields[2])}
            key = (source, PLURAL_SEPARATOR in row['en_GB'])
            if key in entries:
                problems.append('%s: "%s" given twice' % (where, fields[0]))
            row['en_US'] = unescape(fields[3]) if len(fields) == 4 else american(row['en_GB'])
            for lang in LANGUAGES:
                for problem in compare_forms(source, row[lang]) + foreign_product_names(row[lang], lang):
                    problems.append('%s (%s): %s' % (where, lang, problem))
            entries[key] = row
    return entries


def read_source_dictionary(path, problems):
    """{(source, plural): {'de': text}} of the source language's dictionary."""
    entries = {}
    if not os.path.exists(path):
        return entries
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            fields = line.split('\t')
            where = '%s:%d' % (os.path.relpath(path, TOP), number)
            if len(fields) != 2 or not fields[1]:
                problems.append('%s: expected source, German text' % where)
                continue
            source = unescape(fields[0])
            text = unescape(fields[1])
            key = (source, PLURAL_SEPARATOR in text)
            if key in entries:
                problems.append('%s: "%s" given twice' % (where, fields[0]))
            for problem in compare_forms(source, text):
                problems.append('%s (de): %s' % (where, problem))
            entries[key] = {SOURCE_LANGUAGE: text}
    return entries


def foreign_product_names(text, lang):
    """The product names of other languages that a translation into lang holds."""
    own = set(PRODUCT_NAMES.get(lang, []))
    found = []
    for other, names in sorted(PRODUCT_NAMES.items()):
        for name in names:
            if name not in own and re.search(r'\b' + name, text):
                found.append('product name "%s" of %s' % (name, other))
    return found


def compare_forms(source, text):
    """compare_marks for a translation, each plural form of it on its own."""
    if PLURAL_SEPARATOR not in text:
        return compare_marks(source, text)
    forms = text.split(PLURAL_SEPARATOR)
    found = []
    if len(forms) != PLURAL_FORMS:
        found.append('%d plural forms, expected %d' % (len(forms), PLURAL_FORMS))
    for form in forms:
        found += compare_marks(source, form)
    return found


HTML_TAGS = r'(?:a|b|i|u|s|p|br|hr|em|strong|span|div|font|html|head|body|table|tr|td|th|ul|ol|li|h[1-6]|img|pre|sub|sup|center)'


def accelerators(text):
    # "&" before a character, not "&&", not an entity, not a joined "Drag&Drop".
    text = re.sub(r'&&|&(\w+|#\d+);|[A-Za-z]&[A-Z]', '', text)
    return len(re.findall(r'&\S', text))


def compare_marks(source, text):
    """What a translation lost of its source: placeholders, accelerator, tags, edges."""
    found = []
    if sorted(re.findall(r'%(?:\d+|n)', source)) != sorted(re.findall(r'%(?:\d+|n)', text)):
        found.append('placeholders differ')
    # The layout engine's page fields ("${page.cur}").
    if sorted(re.findall(r'\$\{[\w.]+\}', source)) != sorted(re.findall(r'\$\{[\w.]+\}', text)):
        found.append('page fields differ')
    if accelerators(source) != accelerators(text):
        found.append('accelerators differ')
    tags = r'</?' + HTML_TAGS + r'(?=[\s/>])'
    if sorted(re.findall(tags, source, re.I)) != sorted(re.findall(tags, text, re.I)):
        found.append('HTML tags differ')
    if (source[:1] == ' ', source[-1:] == ' ') != (text[:1] == ' ', text[-1:] == ' '):
        found.append('leading or trailing spaces differ')

    def line_ends(t):
        return len(t) - len(t.lstrip('\n')), len(t) - len(t.rstrip('\n'))
    if line_ends(source) != line_ends(text):
        found.append('leading or trailing line breaks differ')
    if source.rstrip()[-1:] in (':', '?', '!') and text.rstrip()[-1:] != source.rstrip()[-1:]:
        found.append('trailing punctuation differs')

    # A line of punctuation alone ("." under a file name) ends a sentence in the wrong place.
    def lone_marks(t):
        return sorted(l.strip() for l in t.split('\n') if l.strip() and all(c in '.,:;!?' for c in l.strip()))
    if lone_marks(text) != lone_marks(source):
        found.append('a line of punctuation alone')
    return found


def run_lupdate(lupdate, program, target):
    sources = [s for s in PROGRAMS[program]['sources'] if os.path.isdir(os.path.join(TOP, s))]
    result = subprocess.run([lupdate, '-silent', '-no-obsolete', '-locations', 'none', '-extensions', 'cpp,h,ui',
                             '-source-language', 'de_DE'] + sources + ['-ts', target],
                            cwd=TOP, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True)
    if result.returncode != 0:
        sys.exit('lupdate failed:\n' + result.stdout)
    # Texts lupdate cannot place (tr() outside a class, QT_TR_NOOP at namespace scope) are lost.
    warnings = [l for l in result.stdout.splitlines() if 'cannot be called without context' in l
                or 'lacks Q_OBJECT' in l]
    if PROGRAMS[program]['scripts']:
        add_script_messages(target)
    return warnings


def add_script_messages(template):
    """Puts the texts of the layout scripts into the lupdate template, context "Scripts"."""
    tree = ET.parse(template)
    root = tree.getroot()
    context = next((c for c in root.findall('context') if c.findtext('name') == scripttexts.CONTEXT), None)
    if context is None:
        context = ET.Element('context')
        ET.SubElement(context, 'name').text = scripttexts.CONTEXT
        names = [c.findtext('name') for c in root.findall('context')]
        position = sum(1 for name in names if name < scripttexts.CONTEXT)
        children = list(root)
        first_context = next((k for k, child in enumerate(children) if child.tag == 'context'), len(children))
        root.insert(first_context + position, context)
    held = {(m.findtext('source'), m.findtext('comment')) for m in context.findall('message')}
    for _, _, source, disambiguation in scripttexts.messages(TOP):
        if (source, disambiguation) in held:
            continue
        held.add((source, disambiguation))
        message = ET.SubElement(context, 'message')
        ET.SubElement(message, 'source').text = source
        if disambiguation is not None:
            ET.SubElement(message, 'comment').text = disambiguation
        ET.SubElement(message, 'translation', {'type': 'unfinished'})
    tree.write(template, encoding='utf-8', xml_declaration=True)


def escape(text):
    text = text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')
    text = text.replace('"', '&quot;').replace("'", '&apos;')
    return re.sub(r'[\x00-\x08\x0b\x0c\x0e-\x1f]', lambda m: '<byte value="x%x"/>' % ord(m.group(0)), text)


def fill(template, lang, dictionaries):
    """The .ts text of one language and the messages found in no dictionary."""
    root = ET.parse(template).getroot()
    missing = []
    lines = ['<?xml version="1.0" encoding="utf-8"?>', '<!DOCTYPE TS>',
             '<TS version="2.1" language="%s" sourcelanguage="de_DE">' % (
                 'de_DE' if lang == SOURCE_LANGUAGE else lang)]
    for context in root.findall('context'):
        name = context.findtext('name')
        messages = context.findall('message')
        if lang == SOURCE_LANGUAGE:
            # The source language's catalogue holds only what differs from the source.
            messages = [m for m in messages if m.get('numerus') == 'yes'
                        or any((m.findtext('source'), False) in d for d in dictionaries)]
            if not messages:
                continue
        lines += ['<context>', '    <name>%s</name>' % escape(name)]
        for message in messages:
            numerus = message.get('numerus') == 'yes'
            source = message.findtext('source')
            comment = message.findtext('comment')
            lines.append('    <message numerus="yes">' if numerus else '    <message>')
            lines.append('        <source>%s</source>' % escape(source))
            if comment is not None:
                lines.append('        <comment>%s</comment>' % escape(comment))
            text = next((d[(source, numerus)][lang] for d in dictionaries if (source, numerus) in d), None)
            if text is None:
                missing.append((name, source))
                lines.append('        <translation type="unfinished"></translation>')
            elif numerus:
                lines.append('        <translation>')
                for form in text.split(PLURAL_SEPARATOR):
                    lines.append('            <numerusform>%s</numerusform>' % escape(form))
                lines.append('        </translation>')
            else:
                lines.append('        <translation>%s</translation>' % escape(text))
            lines.append('    </message>')
        lines.append('</context>')
    lines.append('</TS>')
    return '\n'.join(lines) + '\n', missing


def english_in_sources(template):
    """(context, source, word) of every source text of the template holding an English word."""
    found = []
    for context in ET.parse(template).getroot().findall('context'):
        for message in context.findall('message'):
            source = message.findtext('source') or ''
            for word in sorted(ENGLISH_IN_SOURCE):
                if word in source:
                    found.append((context.findtext('name'), source, word))
    return found


def unfinished_entries(path):
    root = ET.parse(path).getroot()
    bad = []
    for context in root.findall('context'):
        for message in context.findall('message'):
            translation = message.find('translation')
            forms = translation.findall('numerusform') if translation is not None else []
            texts = [form.text for form in forms] if forms else [translation.text if translation is not None else '']
            if translation is None or translation.get('type') in ('unfinished', 'obsolete', 'vanished') \
                    or not all((text or '').strip() for text in texts):
                bad.append((context.findtext('name'), message.findtext('source')))
    return bad


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--check', action='store_true', help='check the committed files, write nothing')
    parser.add_argument('--lupdate', default=shutil.which('lupdate') or '/usr/lib/qt5/bin/lupdate')
    parser.add_argument('--program', choices=sorted(PROGRAMS), action='append',
                        help='only this program (default: kav, and wox when wox.tsv exists)')
    args = parser.parse_args()

    programs = args.program or [p for p in sorted(PROGRAMS)
                                if all(os.path.exists(os.path.join(OUT_DIR, d)) for d in PROGRAMS[p]['dictionaries'])]
    problems = []
    dictionaries = {}
    for program in programs:
        for name in PROGRAMS[program]['dictionaries']:
            if name not in dictionaries:
                path = os.path.join(OUT_DIR, name)
                dictionaries[name] = read_dictionary(path, problems) if os.path.exists(path) else {}

    source_dictionary = read_source_dictionary(os.path.join(OUT_DIR, SOURCE_DICTIONARY), problems)
    failed = bool(problems)
    for problem in problems:
        print('dictionary: ' + problem)
    with tempfile.TemporaryDirectory() as temp:
        for program in programs:
            missing = set()
            template = os.path.join(temp, '%s.ts' % program)
            for warning in run_lupdate(args.lupdate, program, template):
                print('lupdate: ' + warning)
                failed = True
            for context, source, word in english_in_sources(template):
                print('%s: source text says "%s", not "%s": %s: %s' % (
                    program, word, ENGLISH_IN_SOURCE[word], context, source.replace('\n', '\\n')))
                failed = True
            for lang in LANGUAGES + [SOURCE_LANGUAGE]:
                used = [dictionaries[d] for d in PROGRAMS[program]['dictionaries']]
                if lang == SOURCE_LANGUAGE:
                    used = [source_dictionary]
                text, lost = fill(template, lang, used)
                missing.update(lost)
                target = os.path.join(OUT_DIR, '%s_%s.ts' % (program, lang))
                if args.check:
                    if not os.path.exists(target):
                        print('%s: missing' % os.path.relpath(target, TOP))
                        failed = True
                        continue
                    for context, source in unfinished_entries(target):
                        print('%s: unfinished: %s: %r' % (os.path.relpath(target, TOP), context, source))
                        failed = True
                    with open(target, encoding='utf-8') as f:
                        if f.read() != text:
                            print('%s: out of date with the code or the dictionaries; run tools/translations.py'
                                  % os.path.relpath(target, TOP))
                            failed = True
                else:
                    with open(target, 'w', encoding='utf-8') as f:
                        f.write(text)
            for context, source in sorted(missing):
                print('%s: no translation: %s: %s' % (program, context, source.replace('\n', '\\n')))
            if missing:
                failed = True
            print('%s: %d texts without translation' % (program, len({s for _, s in missing})))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
