"""The worked example of examples/python runs on a real pathway."""

import os
import subprocess
import sys

from conftest import corpus_file


def test_the_rate_constant_example_prints_k_of_t_with_both_tunnelling_factors(tmp_path):
    folder = os.path.dirname(corpus_file("gaussian/goodvibes-examples/gconf_ee_boltz/Aminoxylation_TS1_R.log"))
    files = [os.path.join(folder, name) for name in ("aminox_cat_conf65_S.log", "aminox_subs_conf713.log",
                                                      "Aminoxylation_TS1_R.log", "aminox_cat_conf212_S.log",
                                                      "aminox_subs_conf713.log")]
    script = os.path.join(os.environ["KORVAN_SOURCE_DIR"], "examples/python/rate_constants.py")
    plot = tmp_path / "arrhenius.png"
    process = subprocess.run([sys.executable, script, *files, str(plot)], capture_output=True, text=True)
    assert process.returncode == 0, process.stderr
    lines = process.stdout.splitlines()
    assert lines[0].startswith("At the files' temperature:") and "M-1 s-1" in lines[0]
    assert lines[1].split() == ["T", "(K)", "k", "Wigner", "k", "Eckart"]
    assert [line.split()[0] for line in lines[2:9]] == ["250.0", "275.0", "300.0", "325.0", "350.0", "375.0", "400.0"]
    # Eckart tunnelling is at least Wigner's at every temperature of this barrier.
    assert all(float(line.split()[2]) >= float(line.split()[1]) for line in lines[2:9])
    assert lines[9].startswith("Arrhenius fit (Eckart):")
    assert plot.exists() or "matplotlib is not installed" in process.stderr
