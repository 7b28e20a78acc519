#!/usr/bin/python3
"""The synthetic encoder of bench/ml_synthetic_encoder_bench in PyTorch, op for op.

The network is read from the compiled model folder the benchmark generates: each line of its
model.mil becomes the same PyTorch operation, each weight-file constant the same values (the fp16
weights widened to fp32, since PyTorch and onnxruntime compute this model on the CPU in fp32).

  encoder_peer.py export FOLDER OUT.onnx
      writes the network as an ONNX model (the onnxruntime peer runs it).
  encoder_peer.py serve FOLDER INPUT.f32 OUTPUT.f32 THREADS
      loads the network into PyTorch with THREADS intra-op threads, prints "ready <load seconds>",
      then answers each "run" line on standard input with the seconds one pass took; "quit" writes
      the last output (raw float32) and prints "peak <MiB>" (the process's peak resident memory).
"""

import re
import sys
import time

import numpy as np
import torch

STATEMENT = re.compile(r"^\s*(?P<outputs>.+?)\s=\s(?P<op>\w+)\((?P<args>.*)\)\[name = .*\];$")
OUTPUT = re.compile(r"(?:tensor<(\w+), \[([^\]]*)\]>|(\w+))\s+(\w+)")
BLOB = re.compile(r"BLOBFILE\(path = string\(\"[^\"]*\"\), offset = uint64\((\d+)\)\)")


def split_top_level(text):
    """Splits "a = x, b = f(1, 2)" at the commas outside brackets."""
    parts, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in "([{<":
            depth += 1
        elif c in ")]}>":
            depth -= 1
        elif c == "," and depth == 0:
            parts.append(text[start:i].strip())
            start = i + 1
    if text[start:].strip():
        parts.append(text[start:].strip())
    return parts


def literal(text):
    """A typed literal: string("x"), int32(1), bool(false), fp16(0x1p-1), tensor<...>([..])."""
    match = re.fullmatch(r"string\(\"(.*)\"\)", text)
    if match:
        return match.group(1)
    match = re.fullmatch(r"bool\((true|false)\)", text)
    if match:
        return match.group(1) == "true"
    match = re.fullmatch(r"(int32|uint64)\((-?\d+)\)", text)
    if match:
        return int(match.group(2))
    match = re.fullmatch(r"fp(16|32)\((.*)\)", text)
    if match:
        return float.fromhex(match.group(2)) if "0x" in match.group(2) else float(match.group(2))
    match = re.fullmatch(r"tensor<int32, \[\d*\]>\(\[(.*)\]\)", text)
    if match:
        return [int(v) for v in match.group(1).split(",") if v.strip()]
    return None


class WeightFile:
    """Reads blobs of the benchmark's weight file (version 2 blob storage) by record offset."""

    def __init__(self, path):
        self.bytes = np.memmap(path, dtype=np.uint8, mode="r")

    def fp16(self, offset, shape):
        record = self.bytes[offset:offset + 64]
        size = int(record[8:16].view(np.uint64)[0])
        start = int(record[16:24].view(np.uint64)[0])
        values = self.bytes[start:start + size].view(np.float16).astype(np.float32)
        return torch.from_numpy(values.reshape(shape).copy())


class Encoder(torch.nn.Module):
    """Runs the program's statements in order; constants are buffers of the module."""

    def __init__(self, folder):
        super().__init__()
        weights = WeightFile(f"{folder}/weights/weight.bin")
        text = open(f"{folder}/model.mil").read()
        self.input_name = re.search(r"func main<\w+>\(tensor<fp32, \[[^\]]*\]> (\w+)\)", text).group(1)
        self.output_name = re.search(r"\} -> \((\w+)\);", text).group(1)
        self.steps = []
        self.scalars = {}
        self.buffers = {}
        count = 0
        for line in text.splitlines():
            match = STATEMENT.match(line)
            if not match:
                continue
            outputs = [(m.group(1) or m.group(3), m.group(2), m.group(4))
                       for m in OUTPUT.finditer(match.group("outputs"))]
            op = match.group("op")
            if op == "const":
                _, dims, name = outputs[0]
                blob = BLOB.search(line)
                if blob:
                    shape = [int(d) for d in dims.split(",")]
                    self.register_buffer(f"w{count}", weights.fp16(int(blob.group(1)), shape))
                    self.buffers[name] = f"w{count}"
                    count += 1
                else:
                    value = literal(re.search(r"val = (.*)\)\];$", line).group(1) + ")")
                    self.scalars[name] = value
                continue
            args = {}
            for part in split_top_level(match.group("args")):
                key, value = part.split(" = ", 1)
                parsed = literal(value)
                args[key] = ("value", parsed) if parsed is not None else ("name", value)
            self.steps.append((op, [o[2] for o in outputs], args))

    def value(self, env, argument):
        kind, value = argument
        if kind == "value":
            return value
        if value in env:
            return env[value]
        if value in self.buffers:
            return getattr(self, self.buffers[value])
        return self.scalars[value]

    def forward(self, x):
        env = {self.input_name: x}
        for op, outputs, args in self.steps:
            a = {key: self.value(env, argument) for key, argument in args.items()}
            if op == "cast":
                result = a["x"]  # fp16 steps run in fp32 here
            elif op == "conv":
                pad = a.get("pad", [])
                if a["pad_type"] == "same":
                    padding = "same" if a["strides"] == [1] * len(a["strides"]) else None
                    if padding is None:
                        # Stride-2 "same": pad so the output is ceil(size / stride), extra at the end.
                        size_in = a["x"].shape[2:]
                        kernel = a["weight"].shape[2:]
                        pads = []
                        for s, k, st in zip(size_in, kernel, a["strides"]):
                            out = -(-s // st)
                            total = max((out - 1) * st + k - s, 0)
                            pads.append((total // 2, total - total // 2))
                        flat = [p for pair in reversed(pads) for p in pair]
                        a["x"] = torch.nn.functional.pad(a["x"], flat)
                        padding = 0
                else:
                    padding = pad[0] if pad else 0
                convolve = torch.nn.functional.conv2d if a["x"].dim() == 4 else \
                    torch.nn.functional.conv1d
                result = convolve(a["x"], a["weight"], a.get("bias"), stride=a["strides"],
                                  padding=padding, dilation=a["dilations"], groups=a["groups"])
            elif op == "relu":
                result = torch.relu(a["x"])
            elif op == "silu":
                result = torch.nn.functional.silu(a["x"])
            elif op == "sigmoid":
                result = torch.sigmoid(a["x"])
            elif op == "transpose":
                result = a["x"].permute(*a["perm"])
            elif op == "reshape":
                result = a["x"].reshape(a["shape"])
            elif op == "linear":
                result = torch.nn.functional.linear(a["x"], a["weight"], a.get("bias"))
            elif op == "layer_norm":
                result = torch.nn.functional.layer_norm(a["x"], a["x"].shape[-1:], a["gamma"],
                                                        a["beta"], a["epsilon"])
            elif op == "mul":
                result = a["x"] * a["y"]
            elif op == "add":
                result = a["x"] + a["y"]
            elif op == "matmul":
                left = a["x"].transpose(-1, -2) if a["transpose_x"] else a["x"]
                right = a["y"].transpose(-1, -2) if a["transpose_y"] else a["y"]
                result = torch.matmul(left, right)
            elif op == "softmax":
                result = torch.softmax(a["x"], dim=a["axis"])
            elif op == "split":
                result = torch.chunk(a["x"], a["num_splits"], dim=a["axis"])
            else:
                raise ValueError(f"the peer has no operation {op}")
            if len(outputs) == 1:
                env[outputs[0]] = result
            else:
                for name, value in zip(outputs, result):
                    env[name] = value
        return env[self.output_name]


def read_input(path, encoder):
    values = np.fromfile(path, dtype=np.float32)
    return torch.from_numpy(values).reshape(1, 1, -1, 80)


def peak_mib():
    for line in open("/proc/self/status"):
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024.0
    return 0.0


def main():
    command, folder = sys.argv[1], sys.argv[2]
    if command == "export":
        encoder = Encoder(folder).eval()
        example = torch.zeros(1, 1, 1000, 80)
        with torch.no_grad():
            torch.onnx.export(encoder, (example,), sys.argv[3], input_names=["mel"],
                              output_names=["encoded"], opset_version=13)
        return
    input_path, output_path, threads = sys.argv[3], sys.argv[4], int(sys.argv[5])
    torch.set_num_threads(threads)
    started = time.perf_counter()
    encoder = Encoder(folder).eval()
    x = read_input(input_path, encoder)
    print(f"ready {time.perf_counter() - started:.3f}", flush=True)
    output = None
    for line in sys.stdin:
        if line.strip() == "run":
            started = time.perf_counter()
            with torch.inference_mode():
                output = encoder(x)
            print(f"{time.perf_counter() - started:.6f}", flush=True)
        elif line.strip() == "quit":
            break
    if output is not None:
        output.numpy().astype(np.float32).tofile(output_path)
    print(f"peak {peak_mib():.1f}", flush=True)


if __name__ == "__main__":
    main()
