#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target under fuzz/corpus/<target>/ from the test fixtures and the
built-in documents, packed where the target expects packed text. A target whose input starts with a
selector byte gets that byte in front of each seed. Inputs that once found a fault are kept as regress-*:
the deep documents below are written here, any other is copied in by hand and left alone. Run it again
after changing a fixture. The reply readers' seeds are the loopback player's replies, which the built
fuzz_replies writes itself (build it first, e.g. with scripts/fuzz --replay fuzz_replies).
"""
import base64
import os
import subprocess
import re
import struct
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FIXTURES = ROOT / "tests" / "fixtures"
DATA = FIXTURES / "data"
CONFIGS = ROOT / "assets" / "Configs"
CORPUS = ROOT / "fuzz" / "corpus"

# The fuzzing keys of fuzz/FuzzSupport.h and fuzz_packed_text.cpp.
SAVE_KEY = "FuzzSaveFile001"
CACHE_KEY = "FuzzCfgCache001"
PACKED_TEXT_KEY = "FuzzPackedText1"

DELTA = 0x9E3779B9
MASK = 0xFFFFFFFF


def encipher(v, k):
    """The published XXTEA block cipher on a list of 32-bit words, in place."""
    n = len(v)
    if n < 2:
        return
    rounds, total, z = 6 + 52 // n, 0, v[n - 1]
    while rounds > 0:
        rounds -= 1
        total = (total + DELTA) & MASK
        e = (total >> 2) & 3
        for p in range(n):
            y = v[(p + 1) % n]
            mx = ((((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) & MASK) ^ (((total ^ y) + (k[(p & 3) ^ e] ^ z)) & MASK)
            v[p] = (v[p] + mx) & MASK
            z = v[p]


def encrypt_data(text, key):
    data = text.encode("utf-8")
    padded = data + b"\0" * (-len(data) % 4)
    words = list(struct.unpack(f"<{len(padded) // 4}I", padded)) + [len(data)]
    kb = key.encode("utf-8")[:16]
    kb += b"\0" * (16 - len(kb))
    encipher(words, list(struct.unpack("<4I", kb)))
    return base64.b64encode(struct.pack(f"<{len(words)}I", *words)).decode("ascii")


def pack_text(document, key):
    return encrypt_data(base64.b64encode(zlib.compress(document.encode("utf-8"), 6)).decode("ascii"), key)


def nested(name, levels, inner=""):
    return f"<{name}>" * levels + inner + f"</{name}>" * levels


def seeds():
    tables = {
        0: [DATA / "Enemies.xml"], 1: [DATA / "Heroes.xml", DATA / "StatHeroes.xml"],
        2: [DATA / "Stuffs.xml", DATA / "BagStuffs.xml"], 3: [DATA / "Weapons.xml"],
        4: [DATA / "Equips.xml", DATA / "StatEquips.xml"], 5: [DATA / "HeroSkill.xml"],
        6: [DATA / "SpecialAttributes.xml"], 7: [DATA / "TeamSpecialAttributes.xml"],
        8: [DATA / "LoadingTips.xml"], 9: [DATA / "RewardBox.xml"],
        10: [CONFIGS / "Animation.xml", DATA / "AnimationNoEnemy.xml"],
        11: [CONFIGS / "Effect.xml", DATA / "EffectsOutOfOrder.xml"], 12: [CONFIGS / "Bullet.xml", DATA / "Bullets.xml"],
        13: [CONFIGS / "SpecialAttributeEffect.xml"], 14: [DATA / "HeroRefresh.xml"], 15: [DATA / "Store.xml"],
        16: [DATA / "StoreExchange.xml"], 17: [CONFIGS / "GameLevel" / "SelectGameLevel.xml"],
        18: [CONFIGS / "GameLevel" / "GameLevel_001.xml", DATA / "GameLevels.xml"],
        19: sorted((CONFIGS / "GameLevel" / "EncounterEnemyTeam").glob("*.xml")),
        20: sorted((CONFIGS / "SpwanInfos").glob("*.xml")),
    }
    for selector, paths in tables.items():
        for path in paths:
            yield "fuzz_tables", f"{selector:02d}-{path.stem}", bytes([selector]) + path.read_bytes()

    save = ('<?xml version="1.0" encoding="utf-16" standalone="no"?>\r\n<GameData Version="1.0" UUID="">\r\n'
            '\t<Options Music="50" Sound="0" Joystick="35" />\r\n\t<CameraView View="2" />\r\n'
            '\t<Tutorail BattleTutorial="1" tutorialChangeMode="0" />\r\n\t<LastLoginTime time="12.5" />\r\n'
            '</GameData>')
    names = ["enemiesConfig", "heroesConfig", "stuffsConfig", "weaponsConfig", "equipsConfig", "heroSkillConfig",
             "specialAttributeConfig", "teamSpecialAttributeConfig", "loadingTips", "rewardBoxConfig"]
    versions = ('<?xml version="1.0" encoding="utf-16" standalone="no"?>\r\n'
                '<ServerConfigData localVersion="1.0">\r\n\t<ConfigData>\r\n' +
                "".join(f'\t\t<ConfigVersion name="{n}" version="{i}" />\r\n' for i, n in enumerate(names)) +
                "\t</ConfigData>\r\n</ServerConfigData>")
    yield "fuzz_local_files", "0-save", b"\0" + save.encode()
    yield "fuzz_local_files", "1-versions", b"\1" + versions.encode()
    yield "fuzz_local_files", "2-save-packed", b"\2" + pack_text(save, SAVE_KEY).encode()
    yield "fuzz_local_files", "3-versions-packed", b"\3" + pack_text(versions, CACHE_KEY).encode()

    for name, text in [("save", save), ("tips", (DATA / "LoadingTips.xml").read_text("utf-8")),
                       ("unicode", "Grüße, 世界! 🎮"), ("one", "a")]:
        yield "fuzz_packed_text", f"0-{name}", b"\0" + pack_text(text, PACKED_TEXT_KEY).encode()
        yield "fuzz_packed_text", f"1-{name}", b"\1" + text.encode()
    yield "fuzz_packed_text", "0-lone-word", b"\0" + base64.b64encode(b"\0\0\0\0")

    for name, text in [("hello", "hello"), ("save", save)]:
        yield "fuzz_cipher", name, encrypt_data(text, "fuzz-key-0123456").encode()

    yield "fuzz_settings", "0-config", b"\0" + (FIXTURES / "test.ini").read_bytes()
    yield "fuzz_settings", "1-file", (b"\1# qel settings: <kind> <key>=<value>, kind i/f/s, %XX escapes\n"
                                      b"i Music=50\nf Volume=0.75\ns Name=Ada%0ALovelace\ns DeviceId=3f2a%3D\n")
    yield "fuzz_settings", "2-values", (b"\0Music\0" + struct.pack("<i", 50) + b"\0\1Volume\0" +
                                        struct.pack("<f", 0.75) + b"\0\2Name\0Ada\nLovelace\0")

    for path in sorted((ROOT / "assets").rglob("*.xml")):
        if "Configs" not in path.parts and path.name != "index.xml":
            yield "fuzz_asset_document", path.stem, path.read_bytes()
    # The scene and template documents that the tests write inline.
    for path in sorted((ROOT / "tests").rglob("*.cpp")):
        documents = re.findall(r'R"\((<(?:Scene|Object)[\s>].*?)\)"', path.read_text("utf-8"), re.S)
        for i, document in enumerate(documents):
            yield "fuzz_asset_document", f"{path.stem}-{i}", document.encode()


def regressions():
    """Documents nested far past the limit, which once exhausted the stack."""
    deep = 40000
    yield "fuzz_tables", "regress-deep-table", b"\2" + ("<Stuffs>" + nested("a", deep) + "</Stuffs>").encode()
    yield "fuzz_local_files", "regress-deep-save", b"\0" + (
        '<GameData Version="1.0">' + nested("a", deep) + '<Options Music="0" Sound="0" Joystick="0" />'
        '<CameraView View="1" /></GameData>').encode()
    yield "fuzz_local_files", "regress-deep-versions", b"\1" + (
        '<ServerConfigData localVersion="1.0"><ConfigData>' + nested("a", deep) +
        "</ConfigData></ServerConfigData>").encode()
    yield "fuzz_asset_document", "regress-deep-objects", ("<Scene>" + nested("Object", deep) + "</Scene>").encode()


def reply_seeds():
    binary = ROOT / "build" / "fuzz" / "fuzz_replies"
    if not binary.exists():
        print("make_corpus: fuzz_replies is not built; its seeds are left as they are")
        return
    subprocess.run([str(binary)], env={**os.environ, "QEL_FUZZ_SEEDS": str(CORPUS / "fuzz_replies")}, check=True)


def main():
    for target, name, data in list(seeds()) + list(regressions()):
        folder = CORPUS / target
        folder.mkdir(parents=True, exist_ok=True)
        (folder / name).write_bytes(data)
    reply_seeds()


if __name__ == "__main__":
    main()
