// onnxruntime (its CPU library, from the onnxruntime-node package) running an ONNX model for the
// benchmarks, in the protocol encoder_peer.py serves:
//   node onnxruntime_peer.mjs MODEL.onnx INPUT.f32 OUTPUT.f32 THREADS
// loads the model with THREADS intra-op threads and prints "ready <load seconds>", then answers
// each "run" line on standard input with the seconds one pass took; "quit" writes the last output
// (raw float32) and prints "peak <MiB>" (the process's peak resident memory).

import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { createInterface } from 'node:readline';

const require = createRequire(import.meta.url);
const ort = require('onnxruntime-node');

const [modelPath, inputPath, outputPath, threadText] = process.argv.slice(2);
const threads = Number(threadText);

function peakMiB() {
  const line = readFileSync('/proc/self/status', 'utf8').split('\n').find((l) => l.startsWith('VmHWM:'));
  return line ? Number(line.split(/\s+/)[1]) / 1024 : 0;
}

const loadStart = process.hrtime.bigint();
const session = await ort.InferenceSession.create(modelPath, {
  intraOpNumThreads: threads,
  interOpNumThreads: 1,
  executionMode: 'sequential',
  graphOptimizationLevel: 'all',
});
const raw = readFileSync(inputPath);
const values = new Float32Array(raw.buffer, raw.byteOffset, raw.byteLength / 4);
const input = new ort.Tensor('float32', values, [1, 1, values.length / 80, 80]);
const feeds = { [session.inputNames[0]]: input };
console.log(`ready ${(Number(process.hrtime.bigint() - loadStart) / 1e9).toFixed(3)}`);

let output = null;
const lines = createInterface({ input: process.stdin });
for await (const line of lines) {
  if (line.trim() === 'run') {
    const start = process.hrtime.bigint();
    const results = await session.run(feeds);
    const seconds = Number(process.hrtime.bigint() - start) / 1e9;
    output = results[session.outputNames[0]].data;
    console.log(seconds.toFixed(6));
  } else if (line.trim() === 'quit') {
    break;
  }
}
if (output) {
  writeFileSync(outputPath, Buffer.from(output.buffer, output.byteOffset, output.byteLength));
}
console.log(`peak ${peakMiB().toFixed(1)}`);
process.exit(0);
