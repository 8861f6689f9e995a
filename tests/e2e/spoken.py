"""The lesson's sentences in a speech-dispatcher espeak-ng module log.

spoken.py <log> <translation file> <from>: the texts the module was given
after byte <from> of its log, one a line, named after the translation file's
speech texts: "question <picture>", "answer <picture> <region>", "try again",
"answer <picture> <region> and table done". A text that is none of these (a
control's name said on focus) is left out.
"""
import html
import re
import sys


def speech_texts(path):
    texts, section = {}, None
    for line in open(path, encoding="utf-8-sig", errors="replace"):
        line = line.strip()
        if line.startswith("["):
            section = line
        elif section == "[Strings]" and line.startswith("Speech.") and "=" in line:
            key, value = line.split("=", 1)
            texts[key] = value.strip().strip('"')
    return texts


def capital(sentence):
    return sentence[:1].upper() + sentence[1:]


def sentences(texts):
    """Every sentence of the lesson, with its name."""
    items = {key[len("Speech.Item."):]: value for key, value in texts.items()
             if key.startswith("Speech.Item.") and key.count(".") == 2}
    regions = ["Outside", "InsideRed", "InsideBlue", "InsideBoth"]
    named = {capital(texts["Speech.TryAgain"]): "try again"}
    for picture, item in items.items():
        variant = texts.get(f"Speech.Item.{picture}.Variant")
        def template(key):
            return texts.get(f"{key}.{variant}") if variant else texts[key]
        named[capital(template("Speech.Question").replace("{item}", item))] = f"question {picture}"
        for region in regions:
            answer = capital(template(f"Speech.Answer.{region}").replace("{item}", item))
            named[answer] = f"answer {picture} {region}"
            named[answer + " " + capital(texts["Speech.TableDone"])] = f"answer {picture} {region} and table done"
    return named


def main():
    log, lng, start = sys.argv[1], sys.argv[2], int(sys.argv[3])
    named = sentences(speech_texts(lng))
    with open(log, "rb") as file:
        file.seek(start)
        text = file.read().decode("utf-8", errors="replace")
    for said in re.findall(r"Requested data: \|<speak>(.*?)</speak>", text, re.S):
        # The service marks where each sentence of a text ends.
        said = html.unescape(re.sub(r"<mark [^>]*/>", "", said)).strip()
        name = named.get(said)
        if name:
            print(name)


main()
