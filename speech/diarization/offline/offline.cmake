# Whole-recording diarization: configuration and records, the model bundle, segmentation,
# speaker embeddings with the PLDA projection, clustering, reconstruction, the manager, and the
# offline Sortformer diarizer; their tests and the tiny stand-in models the tests run.
target_sources(speech PRIVATE
  diarization/offline/embedding_export.cpp
  diarization/offline/internal/dense_float_output.cpp
  diarization/offline/internal/lenient_base64.cpp
  diarization/offline/log_sum_exp.cpp
  diarization/offline/offline_diarization_error.cpp
  diarization/offline/offline_diarizer_config.cpp
  diarization/offline/offline_diarizer_models.cpp
  diarization/offline/profiling_line.cpp
  diarization/offline/segmentation_chunk_channel.cpp
  diarization/offline/vbx_output.cpp
  diarization/offline/embedding/linear_resample_plan.cpp
  diarization/offline/embedding/model_shape_resolution.cpp
  diarization/offline/embedding/offline_embedding_extractor.cpp
  diarization/offline/embedding/offline_embedding_stage.cpp
  diarization/offline/embedding/plda_transform.cpp
  diarization/offline/segmentation/offline_segmentation_processor.cpp
  diarization/offline/clustering/ahc_clustering.cpp
  diarization/offline/clustering/centroid_linkage.cpp
  diarization/offline/clustering/constrained_assignment.cpp
  diarization/offline/clustering/kmeans_clustering.cpp
  diarization/offline/clustering/speaker_count_constraints.cpp
  diarization/offline/sortformer/offline_sortformer_diarizer.cpp
  diarization/offline/sortformer/offline_sortformer_models.cpp
  diarization/offline/sortformer/offline_sortformer_stitcher.cpp
  diarization/offline/clustering/vbx_clustering.cpp
  diarization/offline/reconstruction/offline_reconstruction.cpp
  diarization/offline/manager/offline_diarizer_manager.cpp
  diarization/offline/manager/offline_result_assembly.cpp)
target_sources(speech_testing PRIVATE
  diarization/offline/sortformer/testing/tiny_offline_sortformer_model.cpp
  diarization/offline/testing/tiny_offline_pipeline_models.cpp)
korvane_test(speech_tests diarization/offline/offline_diarizer_config_test.cpp)
korvane_test(speech_tests diarization/offline/offline_records_test.cpp)
korvane_test(speech_tests diarization/offline/clustering/offline_clustering_test.cpp)
korvane_test(speech_tests diarization/offline/sortformer/offline_sortformer_diarizer_test.cpp)
korvane_test(speech_tests diarization/offline/clustering/vbx_clustering_test.cpp)
korvane_test(speech_tests diarization/offline/reconstruction/offline_reconstruction_test.cpp)
korvane_test(speech_tests diarization/offline/manager/offline_result_assembly_test.cpp)
korvane_test(speech_tests diarization/offline/manager/offline_diarizer_manager_test.cpp)
korvane_test(speech_tests diarization/offline/offline_diarizer_models_test.cpp)
korvane_test(speech_tests diarization/offline/embedding/offline_stages_test.cpp)
